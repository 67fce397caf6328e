#pragma once

/// Tells whether a request has any way to the services. Any thread may ask.
class Reachability {
 public:
  virtual ~Reachability() = default;

  virtual bool IsReachable() const = 0;
};
