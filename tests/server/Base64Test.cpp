/*
 * Checks Base64 encoding against known pairs, decoding by round trip, and the refusal of malformed
 * text.
 */
#include <gtest/gtest.h>

#include "server/Base64.h"

namespace {

TEST(Base64, EncodesTheStandardVectorsAndDecodesEveryLengthBack) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(server::Base64::Encode(bytes), text);
    }
    std::string bytes;
    for (int length = 0; length < 300; ++length) {
        EXPECT_EQ(server::Base64::Decode(server::Base64::Encode(bytes)), bytes);
        // 37 is odd, so the first 256 bytes appended take all 256 values.
        bytes.push_back(static_cast<char>(length * 37));
    }
}

TEST(Base64, RefusesTextThatIsNotCanonicalBase64) {
    // Zh== differs from Zg== just in bits that the padding leaves unused, and those must be zero.
    for (const char* text :
         {"Zg", "Zg=", "Z===", "Zm9v!A==", "Zg==Zm8=", "Zh==", "Zm9=", " Zm9v", "Zm9v\n"}) {
        EXPECT_FALSE(server::Base64::Decode(text)) << text;
    }
}

}  // namespace
