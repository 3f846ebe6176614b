// Every allocation of the allocation tests' program is counted, through its own operator new.
#pragma once

namespace quorlin::testing {

// Allocations made so far by the program.
long allocationCount();

}  // namespace quorlin::testing
