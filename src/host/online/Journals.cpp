#include "host/online/Journals.h"

#include "host/online/Disk.h"
#include "platform/device/Clock.h"

namespace fs = std::filesystem;

namespace {

fs::path Previous(fs::path file) { return file += ".1"; }

bool EndsMidLine(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return stream.seekg(-1, std::ios::end) && stream.get() != '\n';
}

}  // namespace

Journal::Journal(fs::path file, std::shared_ptr<Clock> clock, std::uintmax_t limit)
    : _file(std::move(file)), _clock(std::move(clock)), _limit(limit) {}

Json::Array Journal::Read(const fs::path& file) {
  Json::Array records;
  for (const fs::path& path : {Previous(file), file}) {
    std::ifstream stream(path);
    for (std::string line; std::getline(stream, line);) {
      try {
        records.push_back(Json::Parse(line));
      } catch (const DataError&) {
        continue;
      }
    }
  }
  return records;
}

void Journal::Write(Json record) {
  record.Set("time", _clock->UnixMilliseconds());
  const std::string line = record.Dump() + '\n';

  const std::lock_guard lock(_mutex);
  if (!_stream.is_open()) Open();
  if (_size + line.size() > _limit) {
    _stream.close();
    std::error_code error;
    fs::rename(_file, Previous(_file), error);
    if (error) return;
    Open();
  }
  _size += line.size();
  if (!(_stream << line << std::flush)) _stream.close();
}

void Journal::WriteEvent(const std::string& name, const EventParameters& parameters) {
  Json::Members members;
  for (const auto& [key, value] : parameters) members.emplace_back(key, value ? Json(*value) : Json());
  Write(Json::Members{{"event", name}, {"parameters", std::move(members)}});
}

void Journal::Open() {
  std::error_code ignored;
  fs::create_directories(_file.parent_path(), ignored);
  _stream.open(_file, std::ios::binary | std::ios::app);
  _size = Disk::Size(_file);
  if (EndsMidLine(_file)) _stream << '\n';
}

void PageJournal::Start(const std::string&, const std::string& channel, bool) {
  Write(Json::Members{{"start", channel}});
}

void PageJournal::Event(const std::string& name, const EventParameters& parameters) {
  WriteEvent(name, parameters);
}

void PageJournal::PageBegin(const std::string& page) { Write(Json::Members{{"pageBegin", page}}); }

void PageJournal::PageEnd(const std::string& page) { Write(Json::Members{{"pageEnd", page}}); }

void EventJournal::Event(const std::string& name, const EventParameters& parameters) {
  WriteEvent(name, parameters);
}

void SocialJournal::Start(Action completed) {
  _started = true;
  Invoke(completed);
}

void SocialJournal::ActivateApp() { Write(Json::Members{{"active", true}}); }

void SocialJournal::Event(const std::string& name, const EventParameters& parameters) {
  WriteEvent(name, parameters);
}
