#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <memory>
#include <utility>

#include "server/sockets/frame_link.h"

namespace tambrel::server {

// Work that reads or writes the accounts waits for the commands' turn, so the socket servers never do it on their
// own loops: it runs on `accounts`, a thread of its own, and what it found comes back to `home`.

// For a client's frame: its next frames wait until `then` has had the result, and nothing happens when the connection
// has gone meanwhile. `work` must not throw.
template <class Work, class Then>
void AskAccounts(boost::asio::io_context& accounts, boost::asio::io_context& home,
                 const std::shared_ptr<FrameLink>& link, Work work, Then then) {
  link->Hold();
  // Only a weak hold travels: the connection belongs to its loop, and must never end on the other thread.
  boost::asio::post(
      accounts, [&home, weak = std::weak_ptr(link), work = std::move(work), then = std::move(then)]() mutable {
        auto result = work();
        boost::asio::post(home, [weak = std::move(weak), then = std::move(then), result = std::move(result)]() mutable {
          const auto open = weak.lock();
          if (!open || !open->IsOpen()) return;
          then(std::move(result));
          open->Resume();
        });
      });
}

// For the server's own work: `then` runs on `home` once `work` is done, in the order that the work was asked for.
template <class Work, class Then>
void AskAccounts(boost::asio::io_context& accounts, boost::asio::io_context& home, Work work, Then then) {
  boost::asio::post(accounts, [&home, work = std::move(work), then = std::move(then)]() mutable {
    work();
    boost::asio::post(home, std::move(then));
  });
}

}  // namespace tambrel::server
