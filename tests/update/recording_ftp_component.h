#pragma once
// An FtpComponent that records each call as text ("Host(127.0.0.1)") into a
// log that outlives it, fails the operations it is told to, and raises its
// events on demand.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "update/ftp_component.h"

namespace marnolt::testing {

class RecordingFtpComponent : public update::FtpComponent {
 public:
  using Log = std::vector<std::string>;

  explicit RecordingFtpComponent(std::shared_ptr<Log> log = std::make_shared<Log>())
      : log_(std::move(log)) {}

  const std::shared_ptr<Log>& log() const { return log_; }
  // Makes the named operation throw `error` (every time, until cleared).
  void failOn(const std::string& operation, update::FtpError error) {
    failures_.insert_or_assign(operation, std::move(error));
  }
  void clearFailures() { failures_.clear(); }
  // What ListFolder gives.
  std::vector<update::FolderEntry> entries;
  // Run inside GetFiles and PutFiles (e.g. to raise events during a
  // transfer, or to fail as no FtpError does).
  std::function<void()> duringGetFiles;
  std::function<void()> duringPutFiles;

  void fireStatus() { raiseStatus({1, "status"}); }
  void fireTransferInfo() { raiseTransferInfo({}); }

  void SettingA(std::int32_t v) override { record("SettingA(" + std::to_string(v) + ")"); }
  void SettingB(std::int32_t v) override { record("SettingB(" + std::to_string(v) + ")"); }
  void SettingC(std::int32_t v) override { record("SettingC(" + std::to_string(v) + ")"); }
  void UserName(const std::string& v) override { record("UserName(" + v + ")"); }
  void UserPassword(const std::string& v) override { record("UserPassword(" + v + ")"); }
  void Host(const std::string& v) override { record("Host(" + v + ")"); }
  void PassiveMode(bool v) override { record(std::string("PassiveMode(") + (v ? "true" : "false") + ")"); }
  void TransferWindowVisible(bool v) override {
    record(std::string("TransferWindowVisible(") + (v ? "true" : "false") + ")");
  }
  void OpenConnection(const std::string& a, const std::string& b, const std::string& c) override {
    record("OpenConnection(" + a + "," + b + "," + c + ")");
  }
  void GetFiles(const std::string& r, const std::string& l, const std::string& o) override {
    if (duringGetFiles) duringGetFiles();
    record("GetFiles(" + r + "," + l + "," + o + ")");
  }
  void PutFiles(const std::string& l, const std::string& r, const std::string& o) override {
    if (duringPutFiles) duringPutFiles();
    record("PutFiles(" + l + "," + r + "," + o + ")");
  }
  std::vector<update::FolderEntry> ListFolder(const std::string& folder) override {
    record("ListFolder(" + folder + ")");
    return entries;
  }
  void MakeFolder(const std::string& folder) override { record("MakeFolder(" + folder + ")"); }
  void CloseConnection() override { record("CloseConnection()"); }

 private:
  void record(const std::string& call) {
    log_->push_back(call);
    const std::string name = call.substr(0, call.find('('));
    if (auto it = failures_.find(name); it != failures_.end()) throw it->second;
  }

  std::shared_ptr<Log> log_;
  std::map<std::string, update::FtpError> failures_;
};

}  // namespace marnolt::testing
