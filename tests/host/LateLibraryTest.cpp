/*
 * Looks up functions by name in libraries opened at run time, and calls one to see that the
 * pointer is right. A library that is missing may be named without an exception: the failure comes
 * at `Find`, and again at the next attempt, with the library's name in it.
 */
#include <gmock/gmock.h>

#include "host/system/LateLibrary.h"

TEST(LateLibraryTest, FindsFunctionsOfTheLibraryAndOfThoseItUsesAndSaysWhatIsMissing) {
  LateLibrary notify("libnotify.so.4");
  EXPECT_NO_THROW(notify.Open());
  EXPECT_NE(notify.Find<int()>("notify_is_initted"), nullptr);
  // GLib's, which it uses.
  EXPECT_NE(notify.Find<void(void*)>("g_free"), nullptr);
  EXPECT_THAT([&] { notify.Find<void()>("no_such_function"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no_such_function")));

  LateLibrary maths("libm.so.6");
  EXPECT_EQ(maths.Find<double(double)>("cos")(0), 1);

  LateLibrary missing("libno-such-library.so.1");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([&] { missing.Find<void()>("anything"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("libno-such-library.so.1")));
  }
}
