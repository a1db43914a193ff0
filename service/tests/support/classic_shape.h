#pragma once
// Whether the test client's later requests ask for the older screens' shape,
// as those screens' client does (an Accept header of their media type); a
// request that names its own Accept keeps it. A reset of the stand-in goes
// back to the suite's shape, so no test inherits another's choice.
namespace qmh::service::testing {

void ask_classic(bool on);

}  // namespace qmh::service::testing
