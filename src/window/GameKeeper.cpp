// The kept games' timer and saves, and the kept games the window offers back.
#include "window/GameKeeper.h"

#include <utility>

#include "core/ConsoleLines.h"

namespace gridon {
namespace {

// A save that comes due while a handler runs waits this long for it to end.
constexpr int kSaveRetryMs = 200;

}  // namespace

GameKeeper::GameKeeper(QObject* owner, const PlayerTools& tools, GameHolder& games,
                       KeptWindow window)
    : tools_(tools), games_(games), window_(std::move(window)), timer_(owner) {
  timer_.setObjectName(QStringLiteral("SaveTimer"));
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Save(); });
}

void GameKeeper::KeepGamesIn(std::filesystem::path folder) { kept_.emplace(std::move(folder)); }

std::filesystem::path GameKeeper::SavedGamePath() const {
  if (!kept_) return {};
  return kept_->FileOf(games_.CurrentGame()).value_or(std::filesystem::path());
}

bool GameKeeper::OpenKeptGames() {
  if (!kept_) return false;
  for (const std::string& note : kept_->Open()) ReportError(note);
  return !kept_->Games().empty();
}

const std::vector<KeptGame>& GameKeeper::Games() const { return kept_ ? kept_->Games() : noGames_; }

std::optional<std::filesystem::path> GameKeeper::FileOnBoard() const {
  if (!kept_ || !window_.InputOpen()) return std::nullopt;
  return kept_->FileOf(games_.CurrentGame());
}

// As the file holds it: a game only looked at is not written again, and keeps its place.
void GameKeeper::Resumed(const std::filesystem::path& file) {
  if (!kept_) return;
  kept_->Resumed(file);
  for (const KeptGame& game : kept_->Games()) {
    if (game.File == file) lastSaved_ = game.Saved;
  }
}

void GameKeeper::NewDeal() {
  if (kept_) kept_->NewDeal(games_.CurrentGame().Given);
}

void GameKeeper::GameRestored() {
  if (kept_) kept_->GameRestored(games_.CurrentGame());
}

void GameKeeper::FollowChanges() {
  if (tools_.Changes() == changesSeen_) return;
  changesSeen_ = tools_.Changes();
  if (kept_ && !timer_.isActive()) timer_.start(saveDelay_);
}

void GameKeeper::GameLeaves() {
  if (kept_ && window_.InputOpen() && !window_.HandlerRunning()) Save();
}

void GameKeeper::SaveAtClose() { Save(); }

void GameKeeper::SaveBeforeExit() {
  if (timer_.isActive()) Save();
}

// Only between handlers, when the board holds a whole game.
void GameKeeper::Save() {
  if (!kept_ || !window_.InputOpen()) {
    timer_.stop();
    return;
  }
  if (window_.HandlerRunning()) {
    timer_.start(kSaveRetryMs);
    return;
  }
  timer_.stop();
  const SavedGame game{games_.CurrentGame(), window_.CheckedClues()};
  if (lastSaved_ == game) return;
  const bool underNotice = window_.NoticeUp && window_.NoticeUp();
  const KeepResult result =
      kept_->Keep(game, underNotice ? KeepRoom::FreeFileOnly : KeepRoom::AnyFile);
  if (result.Outcome == KeepOutcome::Failed) {
    Fault(result.Error);
    return;
  }
  lastSaved_ = game;
  // Only a game written clears the fault: one not worth a file says nothing of the one that
  // could not be saved.
  if (result.Outcome != KeepOutcome::Kept) return;
  Fault({});
  if (window_.KeptGamesChanged) window_.KeptGamesChanged();
}

// Said once for each new reason, not at every attempt; the window shows it until a save works.
void GameKeeper::Fault(const std::string& reason) {
  if (reason == fault_) return;
  fault_ = reason;
  if (!reason.empty()) ReportError(reason);
  if (window_.SaveFault) window_.SaveFault(reason);
}

}  // namespace gridon
