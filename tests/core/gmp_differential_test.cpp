// GMP is the reference for the arithmetic here: every numeral is read by GMP
// as well, and the expected outcome follows from the acceptance rule applied
// to GMP's value. Stripping, digits and grouping are the tests' own rules.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "numeral_reading.h"
#include "numeral_writing.h"
#include "reference_numeral.h"

namespace quorvane {
namespace {

// Owns one GMP integer from construction to destruction. Copying is deleted because two copies
// would share the same storage and release it twice.
class Mpz {
  public:
    Mpz() { mpz_init(v_); }
    explicit Mpz(unsigned long n) { mpz_init_set_ui(v_, n); }
    ~Mpz() { mpz_clear(v_); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_ptr get() { return v_; }
    mpz_srcptr get() const { return v_; }

    // Digits in `basis`; upper-case letters when `upper`.
    std::string str(int basis, bool upper = true) const {
        // Given a null buffer, mpz_get_str allocates the string, and with GMP's default allocator
        // free is the match. A negative base asks for upper-case letters, as ZielText writes them.
        std::unique_ptr<char, decltype(&std::free)> s(
            mpz_get_str(nullptr, upper ? -basis : basis, v_), &std::free);
        return s.get();
    }

  private:
    mpz_t v_;
};

// Works out the outcome in the order the reading must follow: empty, then a bad digit, then too
// big. A text that is both malformed and too long must count as invalidDigit.
void expectSameAsGmp(const std::string& text, int basis) {
    SCOPED_TRACE(::testing::Message() << "\"" << text << "\" in base " << basis);
    const NumeralReading reading = readNumeral(text, basis);
    if (text.empty()) {
        EXPECT_EQ(reading.outcome, ReadOutcome::empty);
        return;
    }
    const std::string numeral = oracle::stripped(text);
    if (!oracle::allDigitsOf(numeral, basis)) {
        EXPECT_EQ(reading.outcome, ReadOutcome::invalidDigit);
        return;
    }
    Mpz value;
    // GMP skips white space in a string, so it gets the numeral only after each byte has passed as
    // a digit.
    ASSERT_EQ(mpz_set_str(value.get(), numeral.c_str(), basis), 0);
    // With n >= 2 digits: accepted when basis * (V div basis) < 4294967295 div basis.
    Mpz withoutLast;
    // Dividing and multiplying back replaces the last digit by zero. In base 10, 429496729 becomes
    // 429496720, below the limit of 429496729, and is accepted; 429496730 stays as it is and is
    // refused.
    mpz_fdiv_q_ui(withoutLast.get(), value.get(), basis);
    mpz_mul_ui(withoutLast.get(), withoutLast.get(), basis);
    const bool accepted =
        numeral.size() == 1 || mpz_cmp_ui(withoutLast.get(), oracle::kSumLimit / basis) < 0;
    if (!accepted) {
        EXPECT_EQ(reading.outcome, ReadOutcome::tooBig);
        return;
    }
    ASSERT_EQ(reading.outcome, ReadOutcome::read);
    // Base 2 reaches this bound: at most 2147483646 without the last digit, 2147483647 with it.
    ASSERT_LE(mpz_cmp_ui(value.get(), oracle::kLargestValue), 0);
    EXPECT_EQ(reading.value, mpz_get_ui(value.get()));
    EXPECT_EQ(ZielText(reading.value, basis), value.str(basis));
    EXPECT_EQ(BinaerText(reading.value), oracle::grouped(value.str(2)));
}

TEST(AgainstGmp, LargestAcceptedNumeralAndTheNextOneInEveryBase) {
    for (int basis = 2; basis <= 36; ++basis) {
        // The largest V of two or more digits with basis * (V div basis) below the limit.
        const unsigned long limit = oracle::kSumLimit / basis;
        // Uses limit - 1 because the comparison is strict. In base 3 the limit is 1431655765, the
        // last multiple of 3 below it is 1431655764, and the largest numeral is 1431655766.
        const unsigned long largest = (limit - 1) / basis * basis + (basis - 1);
        Mpz value(largest);
        expectSameAsGmp(value.str(basis), basis);
        EXPECT_EQ(readNumeral(value.str(basis), basis).outcome, ReadOutcome::read);
        // The last digit is already the highest, so adding 1 carries into the part that is
        // compared with the limit.
        mpz_add_ui(value.get(), value.get(), 1);
        expectSameAsGmp(value.str(basis), basis);
        EXPECT_EQ(readNumeral(value.str(basis), basis).outcome, ReadOutcome::tooBig);
    }
}

TEST(AgainstGmp, EveryPowerOfEveryBaseAndItsNeighbours) {
    for (int basis = 2; basis <= 36; ++basis) {
        Mpz power(1);
        // Goes up to 40 bits so that values beyond 32 bits are compared too. The first power is 1,
        // whose lower neighbour is 0.
        while (mpz_sizeinbase(power.get(), 2) <= 40) {
            for (long delta : {-1L, 0L, 1L}) {
                Mpz value;
                if (delta < 0) {
                    mpz_sub_ui(value.get(), power.get(), 1);
                } else {
                    mpz_add_ui(value.get(), power.get(), static_cast<unsigned long>(delta));
                }
                expectSameAsGmp(value.str(basis), basis);
            }
            mpz_mul_ui(power.get(), power.get(), basis);
        }
    }
}

TEST(AgainstGmp, SeededRandomNumerals) {
    using namespace std::string_literals;
    std::mt19937 rng(20261215);
    const std::string kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The s suffix keeps the final zero byte in the string.
    const std::string kBadBytes = " \t-+.,x\xC3\xA4\x7F/:@[`{\0"s;
    // Gives an index from 0 to n - 1; n must not be 0, or n - 1 would wrap.
    auto pick = [&rng](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    for (int round = 0; round < 5000; ++round) {
        const int basis = 2 + static_cast<int>(pick(35));
        std::string text(pick(4), ' ');
        for (std::size_t zeros = pick(4); zeros > 0; --zeros) {
            text.insert(pick(text.size() + 1), 1, '0');
        }
        for (std::size_t digits = 1 + pick(40); digits > 0; --digits) {
            char digit = kAlphabet[pick(basis)];
            if (pick(2) == 0) {
                digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
            }
            text += digit;
        }
        if (pick(4) == 0) {
            // The new byte may still be legal, such as a blank in the leading run or x from base
            // 34 on, so the outcome is left to expectSameAsGmp.
            text[pick(text.size())] = kBadBytes[pick(kBadBytes.size())];
        }
        expectSameAsGmp(text, basis);
    }
}

}  // namespace
}  // namespace quorvane
