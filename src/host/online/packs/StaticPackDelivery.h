#pragma once

#include <fstream>
#include <map>

#include "host/online/Network.h"
#include "host/online/packs/PackIndex.h"
#include "host/online/packs/PackShelf.h"
#include "platform/online/PackDelivery.h"

class Retrieval;

/// Delivers packs from the service root's packs/ folder: streamed to a part that a later attempt resumes,
/// verified against the index, then renamed. The network must be stopped before this is destroyed.
class StaticPackDelivery final : public PackDelivery {
 public:
  /// Packs that the publisher has changed since their delivery are replaced in the background.
  StaticPackDelivery(std::shared_ptr<Network> network, PackShelf shelf);

  bool IsDownloaded(const std::string& pack) const override { return _shelf.Has(pack); }
  std::shared_ptr<PackRequest> RetrievePack(const std::string& pack) override;
  std::shared_ptr<BundleRequest> RetrieveBundle(const std::string& pack) override;
  std::shared_ptr<PackBatch> RetrievePacks(const std::vector<std::string>& packs, Action completed) override;

 private:
  /// One pack on its way, for all who asked for it. It waits for the index until it has a `hash`.
  struct Download {
    std::vector<std::shared_ptr<Retrieval>> requests;
    std::string hash;
    std::uint64_t size = 0;
    std::uint64_t received = 0;
    std::filesystem::path part;
    std::ofstream file;
    Network::TransferId transfer = 0;
  };

  std::shared_ptr<Retrieval> Retrieve(const std::string& pack, bool wantsBundle, Action onDone);

  // On the network's thread.

  void Serve(const std::shared_ptr<Retrieval>& request);
  bool ServeFromShelf(Retrieval& request) const;
  void AskForIndex();
  void OnIndex(const Outcome& outcome, const Json& index);
  void ReplaceOutdated(const PackIndex& editions);
  void Begin(const std::string& pack, const PackEdition& edition);
  void Continue(const std::string& pack);
  void OnTransferEnd(const std::string& pack, Transfer::End end, const std::string& error);
  void Finish(const std::string& pack, PackError error);
  void DropIfUnwanted(const std::string& pack);

  std::shared_ptr<Network> _network;
  const PackShelf _shelf;
  std::map<std::string, Download> _downloads;
  bool _indexAsked = false;
};
