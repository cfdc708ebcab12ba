/*
 * Sets up window tests of the update: each test gets a sample installation and a server folder
 * written by writeUpdateSample. startServer must run before openForm so that the window finds the
 * server's address in MARNOLT_FTP_SERVER. The recorders collect every message box and program
 * start. TearDown clears the address and the transfer limits so that no test's settings reach the
 * next.
 */
#pragma once
// The update's window tests: a sample installation one draw behind a real FTP
// server on 127.0.0.1, every message box and program start recorded.

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Form1_fixture.h"
#include "platform/launcher.h"
#include "files/paths.h"
#include "support/ftp_test_server.h"
#include "tools/sample_installation.h"
#include "update/curl_ftp_component.h"
#include "update/update_commands.h"

namespace marnolt::testing {

namespace fs = std::filesystem;

class Form1UpdateTest : public Form1Fixture {
 protected:
  void SetUp() override {
    Form1Fixture::SetUp();
    written = writeUpdateSample(folder.path(), serverRoot.path());
  }
  void TearDown() override {
    // The window is destroyed before the server, and posted deferred deletions run before the base
    // teardown.
    form.reset();
    server.reset();
    ::unsetenv("MARNOLT_FTP_SERVER");
    update::CurlFtpComponent::setDefaultLimitsForTesting({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1Fixture::TearDown();
  }

  void startServer(std::string password = std::string(sample::kDemoPassword),
                   std::vector<std::string> serverArguments = {}) {
    // The old server stops before its replacement starts, and setenv overwrites, so a second call
    // leaves the new address in place.
    server.reset();
    FtpTestServer::Options options;
    options.root = serverRoot.path();
    options.user = std::string(sample::kDemoLogin);
    options.password = std::move(password);
    options.extraArguments = std::move(serverArguments);
    server = std::make_unique<FtpTestServer>(options);
    ::setenv("MARNOLT_FTP_SERVER", server->address().c_str(), 1);
  }
  void openForm() {
    form = std::make_unique<Form1>(folder.path());
    // front() is read only when the assertion fails, that is, only when the list holds a box.
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
  }
  fs::path data() const { return resolvePath(folder.path(), files::kDataFolder); }
  // The update counts as offered only while the button shows and the menu item is enabled.
  bool offered() const { return form->Command2->isVisibleTo(form.get()) && form->mnuMegaMillions2->isEnabled(); }
  QStringList texts() const {
    QStringList list;
    for (const MessageBox::Shown& box : boxes.shown) list << box.text;
    return list;
  }
  std::string newestDrawShown() const { return items(form->List1).value(0).toStdString(); }

  TempFolder serverRoot;
  sample::Written written;
  MessageBox::Recorder boxes;
  Launcher::Recorder launches;
  std::unique_ptr<FtpTestServer> server;
  std::unique_ptr<Form1> form;
};

// The sample installation's FTP login and password.
inline update::Credentials demoCredentials() {
  return {std::string(sample::kDemoPassword), std::string(sample::kDemoLogin)};
}

}  // namespace marnolt::testing
