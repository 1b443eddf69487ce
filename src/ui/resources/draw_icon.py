#!/usr/bin/env python3
# Draws gridon.png, the window's icon: a miniature board with block bars, givens and a cursor ring.
import struct
import zlib

SIZE = 64


def main():
    img = [[(0, 0, 0, 255) for _ in range(SIZE)] for _ in range(SIZE)]

    def fill(x1, y1, x2, y2, colour):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                img[y][x] = colour + (255,)

    # Nine cells of 6 pixels, one more pixel between blocks, as on the real board.
    edges = []
    pos = 2
    for k in range(10):
        edges.append(pos)
        pos += 6 + (1 if k % 3 == 2 else 0)
    fill(edges[0], edges[0], edges[9], edges[9], (191, 191, 0))
    givens = {(0, 0), (2, 1), (4, 0), (7, 2), (1, 4), (3, 3), (5, 5), (8, 4), (0, 7), (4, 8),
              (6, 6), (8, 8), (2, 6), (6, 1), (7, 7), (4, 4)}
    for cx in range(9):
        for cy in range(9):
            x1, y1 = edges[cx] + 1, edges[cy] + 1
            x2, y2 = x1 + 4, y1 + 4
            if (cx, cy) == (5, 3):
                fill(x1, y1, x2, y2, (0, 127, 191))
                fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, (255, 255, 255))
                continue
            fill(x1, y1, x2, y2, (223, 223, 223) if (cx, cy) in givens else (255, 255, 255))
            if (cx, cy) in givens:
                fill(x1 + 2, y1 + 1, x1 + 2, y2 - 1, (0, 0, 0))
    for k in (0, 3, 6, 9):
        e = edges[k]
        fill(edges[0] - 1, e - 1, edges[9], e, (0, 0, 255))
        fill(e - 1, edges[0] - 1, e, edges[9], (0, 0, 255))

    raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in img)

    def chunk(tag, data):
        return (struct.pack('>I', len(data)) + tag + data +
                struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff))

    png = (b'\x89PNG\r\n\x1a\n' +
           chunk(b'IHDR', struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)) +
           chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    with open('gridon.png', 'wb') as out:
        out.write(png)


if __name__ == '__main__':
    main()
