/*
 * Answers requests for packs from the shelf where it can, and by download where it cannot. The
 * retrieving methods create requests and post jobs, so the map of downloads is used on the
 * network's thread alone and needs no lock. A pack to be fetched waits in that map without a hash
 * until the index arrives. Its part is then begun or resumed, verified by the shelf and served to
 * everyone who joined meanwhile.
 */
#include "host/online/packs/StaticPackDelivery.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/online/Disk.h"
#include "host/online/packs/PackIndex.h"
#include "host/online/packs/Retrieval.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Log.h"

StaticPackDelivery::StaticPackDelivery(std::shared_ptr<Network> network, PackShelf shelf)
    : _network(std::move(network)), _shelf(std::move(shelf)) {
  _network->Post([this] {
    if (!_shelf.Delivered().empty()) AskForIndex();
  });
}

std::shared_ptr<PackRequest> StaticPackDelivery::RetrievePack(const std::string& pack) {
  return Retrieve(pack, false, nullptr);
}

std::shared_ptr<BundleRequest> StaticPackDelivery::RetrieveBundle(const std::string& pack) {
  return Retrieve(pack, true, nullptr);
}

std::shared_ptr<PackBatch> StaticPackDelivery::RetrievePacks(const std::vector<std::string>& packs,
                                                             Action completed) {
  // Starts at the full number before any request is posted, so an early ending can't reach zero
  // too soon. Failures and cancellations count too: of three packs, one cancelled and two
  // delivered, the third ending calls `completed`.
  const auto left = std::make_shared<std::atomic<std::size_t>>(packs.size());
  const Action countDown = [left, completed] {
    if (--*left == 0) Invoke(completed);
  };
  auto batch = std::make_shared<PackBatch>();
  for (const std::string& pack : packs) batch->requests.emplace_back(pack, Retrieve(pack, false, countDown));
  // No request would ever count down, so it is called at once, on the caller's thread.
  if (packs.empty()) Invoke(completed);
  return batch;
}

std::shared_ptr<Retrieval> StaticPackDelivery::Retrieve(const std::string& pack, bool wantsBundle,
                                                        Action onDone) {
  // A request may outlive this object, but a stopped network runs no job.
  Action onCancelled = [this, pack, weak = std::weak_ptr(_network)] {
    if (const auto network = weak.lock()) network->Post([this, pack] { DropIfUnwanted(pack); });
  };
  auto request = std::make_shared<Retrieval>(pack, wantsBundle, std::move(onDone), std::move(onCancelled));
  _network->Post([this, request] { Serve(request); });
  return request;
}

void StaticPackDelivery::Serve(const std::shared_ptr<Retrieval>& request) {
  if (!PackShelf::IsPackName(request->pack)) return request->Finish(PackError::PackUnavailable);
  if (request->IsDone() || ServeFromShelf(*request)) return;
  // Joins a download already under way, or adds an entry whose empty hash marks it as waiting for
  // the index.
  Download& download = _downloads[request->pack];
  download.requests.push_back(request);
  if (download.hash.empty()) AskForIndex();
}

bool StaticPackDelivery::ServeFromShelf(Retrieval& request) const {
  if (!_shelf.Has(request.pack)) return false;
  if (!request.wantsBundle) {
    request.Finish(PackError::None);
    return true;
  }
  auto bytes = _shelf.Read(request.pack);
  // The pack was there but could not be read, so false sends `Serve` on to download it.
  if (!bytes) return false;
  try {
    request.Finish(std::make_unique<Bundle>(request.pack, std::move(*bytes)));
  } catch (const DataError& error) {
    Log::Warning(fmt::format("The pack {} holds no bundle: {}", request.pack, error.what()));
    request.Finish(PackError::PackDamaged);
  }
  return true;
}

void StaticPackDelivery::AskForIndex() {
  // One fetch answers everyone who asks while it is out. The flag is cleared on its answer, so a
  // later request fetches the index anew.
  if (std::exchange(_indexAsked, true)) return;
  _network->FetchJson("packs/index.json", [this](const Outcome& outcome, const Json& index) {
    _indexAsked = false;
    OnIndex(outcome, index);
  });
}

void StaticPackDelivery::OnIndex(const Outcome& outcome, const Json& index) {
  if (!outcome.ok()) Log::Warning(outcome.error);
  const PackIndex editions = ReadPackIndex(index);
  ReplaceOutdated(editions);

  // The names are copied out because `Begin` and `Finish` can both remove entries, which would
  // break a walk over the map itself.
  std::vector<std::string> waiting;
  for (const auto& [pack, download] : _downloads) {
    if (download.hash.empty()) waiting.push_back(pack);
  }
  for (const std::string& pack : waiting) {
    if (const auto edition = editions.find(pack); edition != editions.end()) {
      Begin(pack, edition->second);
    } else {
      Finish(pack, outcome.ok() ? PackError::PackUnavailable : PackError::NetworkError);
    }
  }
}

void StaticPackDelivery::ReplaceOutdated(const PackIndex& editions) {
  for (const std::string& pack : _shelf.Delivered()) {
    const auto edition = editions.find(pack);
    // A pack that the index does not list is kept. An entry added here has no requests, and
    // `OnIndex` begins it with the others that wait.
    if (edition != editions.end() && edition->second.sha256 != _shelf.HashOf(pack))
      _downloads.try_emplace(pack);
  }
}

void StaticPackDelivery::Begin(const std::string& pack, const PackEdition& edition) {
  Download& download = _downloads.at(pack);
  download.hash = edition.sha256;
  download.size = edition.size;
  download.part = _shelf.PreparePart(pack, download.hash);
  Continue(pack);
}

void StaticPackDelivery::Continue(const std::string& pack) {
  Download& download = _downloads.at(pack);
  download.received = Disk::Size(download.part);
  // A part that is already whole needs only the check. Otherwise, with 400 of 1000 bytes on disk,
  // the transfer resumes from 400, and the next 100 bytes report a progress of 0.5.
  if (download.received >= download.size) {
    return Finish(pack, _shelf.Accept(pack, download.part, download.hash));
  }
  download.file.open(download.part, std::ios::binary | std::ios::app);
  if (!download.file) return Finish(pack, PackError::StorageError);

  Transfer transfer{.path = "packs/" + pack + ".zip", .sizeLimit = download.size};
  transfer.resumeFrom = download.received;
  // Refers to the map's own entry, which stays in place while others come and go. The transfer
  // must therefore be aborted before its entry is erased.
  transfer.onBytes = [&download](std::string_view bytes) {
    download.received += bytes.size();
    const float progress = static_cast<float>(download.received) / static_cast<float>(download.size);
    for (const auto& request : download.requests) request->SetProgress(progress);
    return download.file.write(bytes.data(), std::ssize(bytes)).good();
  };
  transfer.onEnd = [this, pack](Transfer::End end, const std::string& error) {
    OnTransferEnd(pack, end, error);
  };
  download.transfer = _network->Start(std::move(transfer));
}

void StaticPackDelivery::OnTransferEnd(const std::string& pack, Transfer::End end, const std::string& error) {
  using enum Transfer::End;
  Download& download = _downloads.at(pack);
  // Closing writes out what is still buffered, so a full disk may show only here, and then
  // overrides even a complete transfer.
  download.file.close();
  if (download.file.fail()) end = NotKept;
  if (end != Complete) Log::Warning(fmt::format("The pack {} did not arrive: {}", pack, error));

  switch (end) {
    case Complete:
      return Finish(pack, _shelf.Accept(pack, download.part, download.hash));
    case CannotResume:
      Disk::Remove(download.part);
      // Starts again from nothing, but only if some bytes had been received and the part is really
      // gone; otherwise the same refusal could repeat without end.
      if (download.received > 0 && !Disk::IsFile(download.part)) return Continue(pack);
      return Finish(pack, PackError::NetworkError);
    case TooLarge:
      Disk::Remove(download.part);
      return Finish(pack, PackError::PackDamaged);
    case NotFound:
      return Finish(pack, PackError::PackUnavailable);
    case NotKept:
      return Finish(pack, PackError::StorageError);
    case Failed:
      // The part stays on disk for a later attempt to resume.
      return Finish(pack, PackError::NetworkError);
  }
}

void StaticPackDelivery::Finish(const std::string& pack, PackError error) {
  const auto finished = _downloads.extract(pack);
  for (const auto& request : finished.mapped().requests) {
    if (error != PackError::None) {
      request->Finish(error);
    } else if (!ServeFromShelf(*request)) {
      request->Finish(PackError::StorageError);
    }
  }
}

void StaticPackDelivery::DropIfUnwanted(const std::string& pack) {
  const auto found = _downloads.find(pack);
  // The download may have ended before this job runs, so finding none is normal. A single request
  // still open keeps it going.
  if (found == _downloads.end() || !std::ranges::all_of(found->second.requests, &Retrieval::IsDone)) return;
  _network->Abort(found->second.transfer);
  _downloads.erase(found);
}
