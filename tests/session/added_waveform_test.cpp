// The step of "&Dodaj sin" names the waveform the generator added, so the Edycja menu reads
// "Cofnij dodanie fali prostokątnej" after a square wave, not "dodanie sinusa".

#include <gtest/gtest.h>

#include <string>

#include "session/session.hpp"
#include "session/session_fixture.hpp"

namespace fourier {
namespace {

struct AddedCase {
  const char* name;
  GeneratorControls generator;
  const char* step;
};

void PrintTo(const AddedCase& c, std::ostream* os) { *os << c.name; }

class AddedWaveformTest : public SessionTest, public testing::WithParamInterface<AddedCase> {};

TEST_P(AddedWaveformTest, TheStepNamesTheWaveformAdded) {
  Begin();
  session.RysujSinus(GetParam().generator);
  session.Dodaj();
  ASSERT_TRUE(session.Steps().CanUndo());
  EXPECT_EQ(std::string(session.Steps().ToUndo().Name.Source), GetParam().step);
}

// Position 100 (period 256); one radio button checked, as the window's group allows.
INSTANTIATE_TEST_SUITE_P(
    Waveforms, AddedWaveformTest,
    testing::Values(AddedCase{"Sine", {100, true, false, false, false, false}, "dodanie sinusa"},
                    AddedCase{"Square", {100, false, true, false, false, false}, "dodanie fali prostokątnej"},
                    AddedCase{"Impulses", {100, false, false, true, false, false}, "dodanie impulsów"},
                    AddedCase{"Sawtooth", {100, false, false, false, true, false}, "dodanie fali piłokształtnej"},
                    AddedCase{"Triangle", {100, false, false, false, false, true}, "dodanie fali trójkątnej"},
                    // A snapped period changes nothing of the name.
                    AddedCase{
                        "SnappedSquare", {50, false, true, false, false, false, true}, "dodanie fali prostokątnej"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fourier
