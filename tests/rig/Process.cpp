/*
 * Runs another program by fork and exec, with its output and errors going to one file in a
 * temporary folder, and polls in real time until it ends. Running reaps the child and keeps its
 * exit code. Signal, Wait and the destructor go through it, so no signal is sent to an id that has
 * been reaped.
 */
#include "rig/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "host/storage/FolderPackage.h"

bool Eventually(const std::function<bool()>& condition, double mostSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

Process::Process(const std::vector<std::string>& command) {
  // Built before the fork, so that the child need not allocate memory between fork and exec.
  std::vector<char*> words;
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  const int output = open((_folder.path() / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);

  _id = fork();
  if (_id == 0) {
    // It goes with a test that crashes, and hears interrupts even when the tests were started not to.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // It returns only when it fails. _exit then skips the exit handlers and buffers copied from
    // the parent.
    execvp(words[0], words.data());
    _exit(127);
  }
  close(output);
  if (_id < 0) throw std::runtime_error("can't start " + command.front());
}

Process::~Process() {
  Signal(SIGTERM);
  if (Eventually([this] { return !Running(); }, 10)) return;
  Signal(SIGKILL);
  waitpid(_id, nullptr, 0);
}

bool Process::Running() {
  // waitpid gives the child's id just once, so the code is kept for later calls. An end by
  // SIGKILL, signal 9, is kept as 128 + 9 = 137.
  if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !_exitCode;
}

void Process::Signal(int signal) {
  if (Running()) kill(_id, signal);
}

int Process::Wait() {
  if (!Eventually([this] { return !Running(); }))
    throw std::runtime_error("a process does not end:\n" + Output());
  return *_exitCode;
}

std::string Process::Output() const { return ReadWholeFile(_folder.path() / "output").value_or(""); }
