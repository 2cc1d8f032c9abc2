#pragma once

namespace tavrimo {

// A visitor for std::visit built from lambdas, one per alternative.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17, which builds the fuzzers).
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace tavrimo
