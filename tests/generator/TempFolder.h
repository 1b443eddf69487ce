// A fresh, empty folder for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace gridon::testing {

class TempFolder {
 public:
  TempFolder() {
    // Outside a running test this is null, and the name then leaves out the suite and test part.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "gridon-generator-test-";
    if (info != nullptr) name += std::string(info->test_suite_name()) + "-" + info->name() + "-";
    // Parameterised test names hold '/', which would otherwise make nested folders.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // A random number keeps repeated or parallel runs of the same test apart.
    name += std::to_string(std::random_device{}());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
  }
  // Copying is refused, because two objects would each remove the same folder.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace gridon::testing
