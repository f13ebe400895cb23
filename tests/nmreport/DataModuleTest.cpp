#include "report/DNmZalpo.h"

#include <gtest/gtest.h>

TEST(ReportDataModule, CreatesFromItsResource)
{
    std::unique_ptr<TDtmNmTovex> dm(TDataModule::Create<TDtmNmTovex>(nullptr));
    EXPECT_EQ(dm->Name(), QStringLiteral("DtmNmTovex"));
}
