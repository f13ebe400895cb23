/*
 * Exercises TRegistry through several instances that share one storage file, so what one instance
 * writes, deletes or damages is what the next one meets. The fixture points XDG_DATA_HOME at a
 * fresh folder before a test builds its first instance and puts the old value back afterwards. A
 * typical test creates a key with one instance, reopens it with another that has different access,
 * and then compares the returned values, the errors and sometimes the raw bytes on disk. Names are
 * often given in another case on purpose, because lookups ignore case while the store keeps the
 * first spelling.
 */
#include "rtl/TRegistry.h"
#include "rtl/TStringList.h"

#include "QStringPrinter_p.h"
#include "common/FileSizeLimit.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

namespace {

// Reads the literal as UTF-8, which keeps the expected texts short.
QString q(const char* s) { return QString::fromUtf8(s); }

// A registry of its own under a fresh data folder.
class Registry : public ::testing::Test {
protected:
    // The folder is named after the running test, so two tests of this fixture do not share a
    // store. It must be set before the test body asks for StorageFile or opens a key.
    void SetUp() override
    {
        // qgetenv gives a null array for a variable that is not set and an empty one for a
        // variable set to nothing; TearDown relies on that difference.
        m_saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME",
                testsupport::freshDir(QStringLiteral("Registry_") + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .toLocal8Bit());
    }
    void TearDown() override
    {
        // A variable that was not set is removed again, since putting back an empty value would
        // leave it defined for whatever runs next in the process.
        if (m_saved.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_saved);
    }
    QByteArray m_saved;
};

} // namespace

// The session handoff as the session start does it: open without creating, with full access
// in the 64-bit view, read, clear, close.
TEST_F(Registry, HandoffValueIsReadAndClearedAcrossInstances)
{
    {
        TRegistry host;
        ASSERT_TRUE(host.OpenKey(q("VuDurIderEdo"), true));
        host.WriteString(q("CusVerV"), q("token-123"));
        host.CloseKey();
    }
    // A second instance has to find the value in the store, as it shares no members with the one
    // that wrote it.
    TRegistry reg(0xF013F);
    ASSERT_TRUE(reg.KeyExists(q("vudurideredo")));
    ASSERT_TRUE(reg.OpenKey(q("VUDURIDEREDO"), false));
    EXPECT_EQ(reg.CurrentPath(), q("VuDurIderEdo"));   // the stored spelling
    EXPECT_EQ(reg.ReadString(q("cusverv")), q("token-123"));
    // Clearing writes an empty text and does not delete, so the value still exists when the third
    // instance looks for it.
    reg.WriteString(q("CusVerV"), QString());
    reg.CloseKey();

    TRegistry again;
    ASSERT_TRUE(again.OpenKey(q("VuDurIderEdo"), false));
    EXPECT_TRUE(again.ValueExists(q("CusVerV")));
    EXPECT_EQ(again.ReadString(q("CusVerV")), QString());
    TStringList names;
    again.GetValueNames(names);
    EXPECT_EQ(names.CommaText(), q("CusVerV"));   // rewritten under its first spelling, not a second value
    // The user's alone, as the user's hive is.
    EXPECT_EQ(QFile::permissions(TRegistry::StorageFile()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // The mask keeps just the read bits of group and others, so the owner's own bits on the folder
    // do not affect the result.
    EXPECT_EQ(QFile::permissions(QFileInfo(TRegistry::StorageFile()).absolutePath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(Registry, MissingKeysAndValues)
{
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists(q("VuDurIderEdo")));
    EXPECT_FALSE(reg.OpenKey(q("VuDurIderEdo"), false));
    EXPECT_FALSE(QFileInfo::exists(TRegistry::StorageFile()));   // looking creates nothing
    // One call creates three levels, Software, Velmor and Nomina; the checks after CloseKey rely
    // on the upper two being real keys.
    ASSERT_TRUE(reg.OpenKey(q("Software\\Velmor\\Nomina"), true));
    EXPECT_FALSE(reg.ValueExists(q("CusVerV")));
    EXPECT_EQ(reg.ReadString(q("CusVerV")), QString());
    // Deleting an absent value is reported by the result and raises no exception.
    EXPECT_FALSE(reg.DeleteValue(q("CusVerV")));
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists(q("software")));   // parents are created with the key
    // Leading and trailing backslashes and the case of each part make no difference to the lookup.
    EXPECT_TRUE(reg.KeyExists(q("\\Software\\VELMOR\\nomina\\")));
    // Each part must match whole: Nom is only the beginning of Nomina and is not found.
    EXPECT_FALSE(reg.KeyExists(q("Software\\Velmor\\Nom")));
}

TEST_F(Registry, RelativeAndAbsoluteKeys)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(q("Software"), true));
    ASSERT_TRUE(reg.OpenKey(q("Velmor"), true));   // relative to the open key
    EXPECT_EQ(reg.CurrentPath(), q("Software\\Velmor"));
    reg.WriteString(q("Ruta"), q("c:\\Velmor"));
    EXPECT_TRUE(reg.KeyExists(q("\\Software\\Velmor")));
    EXPECT_FALSE(reg.KeyExists(q("Software")));      // relative: Software\Velmor\Software
    ASSERT_TRUE(reg.OpenKey(q("\\Otra"), true));     // absolute
    EXPECT_EQ(reg.CurrentPath(), q("Otra"));
    TStringList keys;
    // With no key open, names are resolved from the root. If Otra were still open, GetKeyNames
    // would list the keys under it instead.
    reg.CloseKey();
    reg.GetKeyNames(keys);
    // Software was created first but is listed second, so the list does not follow the order of
    // creation.
    EXPECT_EQ(keys.CommaText(), q("Otra,Software"));

    // Deleting a key takes its subkeys along, so Software\Velmor is gone too, and a second delete
    // finds nothing and returns false.
    EXPECT_TRUE(reg.DeleteKey(q("software")));
    EXPECT_FALSE(reg.KeyExists(q("Software\\Velmor")));
    EXPECT_FALSE(reg.DeleteKey(q("software")));
}

TEST_F(Registry, WritesNeedSetValueAccessAndAnOpenKeyThatStillExists)
{
    TRegistry writer;
    ASSERT_TRUE(writer.OpenKey(q("K"), true));
    writer.WriteString(q("V"), q("1"));

    // Turns the outcome of a call into text. A call that raises nothing yields "no error", so the
    // comparison fails with a readable message.
    const auto message = [](auto f) {
        try {
            f();
        } catch (const ERegistryException& e) {
            return e.Message();
        }
        return q("no error");
    };
    TRegistry readOnly;
    ASSERT_TRUE(readOnly.OpenKeyReadOnly(q("K")));
    EXPECT_EQ(readOnly.ReadString(q("V")), q("1"));
    EXPECT_EQ(message([&] { readOnly.WriteString(q("V"), q("2")); }), q("Failed to set data for 'V'"));
    // Without write access DeleteValue answers false, whereas WriteString raises an exception.
    EXPECT_FALSE(readOnly.DeleteValue(q("V")));

    // Here the access comes from the constructor and the key is opened with plain OpenKey; the
    // write is refused just as after OpenKeyReadOnly.
    TRegistry reader(KEY_READ);
    ASSERT_TRUE(reader.OpenKey(q("K"), false));
    EXPECT_THROW(reader.WriteString(q("V"), q("2")), ERegistryException);

    // Removes the key while writer still has it open. The next write must look at the store again
    // and fail, and must not create the key anew from the path writer remembers.
    TRegistry other;
    ASSERT_TRUE(other.DeleteKey(q("K")));
    EXPECT_EQ(message([&] { writer.WriteString(q("V"), q("3")); }), q("Failed to set data for 'V'"));
    EXPECT_FALSE(other.KeyExists(q("K")));   // the failed write did not bring it back

    // A refused root leaves the previous one in place, which the next line confirms.
    EXPECT_THROW(writer.SetRootKey(HKEY_LOCAL_MACHINE), ERegistryException);
    EXPECT_EQ(writer.RootKey(), HKEY_CURRENT_USER);
}

TEST_F(Registry, DamagedFileIsAnErrorAndIsNotOverwritten)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(q("K"), true));
    // Replaces the store behind the back of reg, which already has K open. Both calls below can
    // fail only if the file is read again at each call.
    QFile f(TRegistry::StorageFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{ not json");
    f.close();
    EXPECT_THROW(reg.KeyExists(q("K")), ERegistryException);
    EXPECT_THROW(reg.WriteString(q("V"), q("x")), ERegistryException);
    // The bytes must be the damaged ones still: had the write started over from an empty store,
    // whatever could be recovered by hand would be lost.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{ not json"));
}

// The session handoff's read-and-clear: one step under the store's lock.
TEST_F(Registry, TakeStringReadsAndClearsInOneStep)
{
    TRegistry host;
    ASSERT_TRUE(host.OpenKey(q("VuDurIderEdo"), true));
    host.WriteString(q("CusVerV"), q("token-9"));

    TRegistry reg(0xF013F);
    ASSERT_TRUE(reg.OpenKey(q("vudurideredo"), false));
    EXPECT_EQ(reg.TakeString(q("cusverv")), q("token-9"));
    EXPECT_EQ(reg.ReadString(q("CusVerV")), QString());
    EXPECT_EQ(reg.TakeString(q("CusVerV")), QString());   // taken once

    // An absent value comes back empty and is written empty.
    EXPECT_EQ(reg.TakeString(q("Otro")), QString());
    // Taking an absent value creates it, so together with CusVerV the key now holds two values.
    EXPECT_TRUE(reg.ValueExists(q("Otro")));
    TStringList names;
    reg.GetValueNames(names);
    EXPECT_EQ(names.Count(), 2);   // CusVerV kept its spelling: no second value
}

TEST_F(Registry, TakeStringNeedsBothAccessesAndFailsOnAHeldLockWithoutClearing)
{
    TRegistry host;
    ASSERT_TRUE(host.OpenKey(q("K"), true));
    host.WriteString(q("V"), q("secreto"));

    TRegistry readOnly;
    ASSERT_TRUE(readOnly.OpenKeyReadOnly(q("K")));
    // Taking also clears, so it needs write access as well as read access, and it fails with the
    // same message as a plain write.
    try {
        readOnly.TakeString(q("V"));
        ADD_FAILURE() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), q("Failed to set data for 'V'"));
    }

    // The timeout is static and applies to all instances, so it is saved here and restored after
    // the block. The short value keeps the three blocked calls below from waiting long.
    const int saved = TRegistry::LockTimeout();
    TRegistry::SetLockTimeout(50);
    {
        // The lock file is the storage file's name plus ".lock". tryLock(0) does not wait, and the
        // lock is released when this object leaves the block.
        QLockFile other(TRegistry::StorageFile() + q(".lock"));   // another writer holds the store
        ASSERT_TRUE(other.tryLock(0));
        TRegistry reg;
        // Opening an existing key works while the lock is held; the calls that change the store
        // are the ones that fail.
        ASSERT_TRUE(reg.OpenKey(q("K"), false));
        EXPECT_THROW(reg.TakeString(q("V")), ERegistryException);
        EXPECT_THROW(reg.WriteString(q("V"), q("x")), ERegistryException);
        EXPECT_THROW(reg.DeleteValue(q("V")), ERegistryException);   // not a silent false
    }
    TRegistry::SetLockTimeout(saved);
    // The lock is gone by now. The first read shows that the failed take cleared nothing, and the
    // take after it works normally.
    TRegistry after;
    ASSERT_TRUE(after.OpenKey(q("K"), false));
    EXPECT_EQ(after.ReadString(q("V")), q("secreto"));
    EXPECT_EQ(after.TakeString(q("V")), q("secreto"));
}

// A full disk while the store is replaced: the write fails as such and the store keeps what it had.
TEST_F(Registry, AShortWriteFailsAndKeepsTheStore)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(q("Velmor\\Informes"), true));
    reg.WriteString(q("Ultimo"), q("balance"));
    const QString file = TRegistry::StorageFile();
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();
    before.close();
    {
        // The limit leaves 16 bytes beyond the present size, far too few for a value of 4000
        // characters. It ends with the block, before the file is read back.
        const testsupport::FileSizeLimit limit(rlim_t(stored.size() + 16));
        EXPECT_THROW(reg.WriteString(q("Largo"), QString(4000, QLatin1Char('x'))), ERegistryException);
    }
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), stored);
    EXPECT_EQ(reg.ReadString(q("Ultimo")), q("balance"));
    EXPECT_FALSE(reg.ValueExists(q("Largo")));
    // The storage file must be alone in its folder, with no partly written copy or lock file left
    // beside it.
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
}
