// Picks one element of a list at random, each with a chance in proportion to its rate.
#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace Com::Orvan::Vode::Adapter::Bucket {

template <class T>
concept IBucket = requires(const T& element) {
  { element.GetRate() } -> std::convertible_to<float>;
};

template <IBucket T>
class BucketRate {
 public:
  explicit BucketRate(std::vector<T> elements) : buckets(std::move(elements)) {
    float total = 0;
    for (const T& element : buckets) total += element.GetRate();
    float sum = 0;
    for (const T& element : buckets) {
      sum += element.GetRate();
      // An element without a rate of its own is never drawn, not even by a draw of exactly 0.
      if (total <= 0) {
        bucketRates.push_back(1);
      } else {
        bucketRates.push_back(element.GetRate() > 0 ? sum / total : NeverDrawn);
      }
    }
  }

  // Nothing when the list is empty; the first element when no rate is above 0.
  std::optional<T> RandomBucket() const { return BucketAt(Hearth::Engine::Random::Value()); }

  // The element that a draw between 0 and 1 picks.
  std::optional<T> BucketAt(float draw) const {
    if (buckets.empty()) return std::nullopt;
    for (size_t i = 0; i < buckets.size(); ++i) {
      if (draw <= bucketRates[i]) return buckets[i];
    }
    return buckets.front();
  }

 private:
  static constexpr float NeverDrawn = -1;

  std::vector<T> buckets;
  // The share of the elements up to and including each one.
  std::vector<float> bucketRates;
};

}  // namespace Com::Orvan::Vode::Adapter::Bucket
