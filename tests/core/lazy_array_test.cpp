#include "core/lazy_array.h"

#include <gtest/gtest.h>

#include "core/store.h"

namespace corvane {
namespace {

TEST(Lazy_Store, A_New_Store_Makes_No_Large_Array_Until_One_Is_Written) {
  auto store = Make_Store();
  Airfoil_Store& st = *store;
  Initialize(st);  // zeroing what was never written makes nothing
  const Airfoil_Store& read = st;
  EXPECT_EQ(read.Surface_Cp[2][30][501], 0);
  EXPECT_EQ(read.Coef_Matrix[252][252], 0);
  EXPECT_FALSE(st.Surface_Cp[2][30].Made_Yet());
  EXPECT_FALSE(st.CN1.Made_Yet());
  EXPECT_FALSE(st.Coef_Matrix.Made_Yet());

  st.Surface_Cp[1][4][7] = 0.5;
  EXPECT_TRUE(st.Surface_Cp[1][4].Made_Yet());
  EXPECT_FALSE(st.Surface_Cp[1][5].Made_Yet());
  EXPECT_EQ(read.Surface_Cp[1][4][6], 0);
  EXPECT_EQ(read.Surface_Cp[1][4][7], 0.5);
  EXPECT_THROW(st.Surface_Cp[1][4][502], Runtime_Error);
}

TEST(Lazy_Array, Copies_Are_Deep_And_Unwritten_Equals_All_Zeros) {
  Lazy_Array<double, 4> a, zeros;
  Lazy_Array<double, 4> written_zero;
  written_zero[2] = 0;
  EXPECT_EQ(a, zeros);
  EXPECT_EQ(a, written_zero);

  a[1] = 3;
  Lazy_Array<double, 4> copy = a;
  a[1] = 4;
  EXPECT_EQ(copy[1], 3);
  copy = zeros;
  EXPECT_FALSE(copy.Made_Yet());
  EXPECT_NE(a, copy);
  a.fill(0);
  EXPECT_EQ(a, copy);
}

}  // namespace
}  // namespace corvane
