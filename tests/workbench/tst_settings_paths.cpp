/*
 * Checks which path settings are read from and which they are written to. Each data row gives the
 * program directory, its writability and the presence of a user file as plain values; the test
 * packs them into a SettingsPlace and compares both resulting paths. A separate test compares the
 * user directory with the one QStandardPaths yields.
 */
#include "workbench/settings_paths.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kx;

class TestSettingsPaths : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void decision_data();
    void decision();
    void user_directory_is_the_kalix_folder();
};

void TestSettingsPaths::initTestCase() {
    // Has to precede any query of QStandardPaths: test mode redirects the writable locations away
    // from the user's real configuration.
    QStandardPaths::setTestModeEnabled(true);
}

void TestSettingsPaths::decision_data() {
    QTest::addColumn<QString>("program_dir");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("config_file_exists");
    QTest::addColumn<QString>("read_path");
    QTest::addColumn<QString>("write_path");
    const QString program = QStringLiteral("/opt/kalix/bin");
    const QString beside = QStringLiteral("/opt/kalix/bin/KXEXP.INI");
    const QString user = QStringLiteral("/home/anna/.config/kalix/KXEXP.INI");
    QTest::newRow("writable program directory") << program << true << false << beside << beside;
    QTest::newRow("writable, a user file is ignored")
        << program << true << true << beside << beside;
    // The one case where the two paths differ: without a user file, reading falls back to the
    // program directory while writing already goes to the user's.
    QTest::newRow("installed, first run reads the shipped file")
        << program << false << false << beside << user;
    QTest::newRow("installed, later runs read the user file")
        << program << false << true << user << user;
    // The root comes as an empty string, so adding "/" and the name gives /KXEXP.INI, not
    // //KXEXP.INI.
    QTest::newRow("root directory gives one separator")
        << QString() << true << false << QStringLiteral("/KXEXP.INI")
        << QStringLiteral("/KXEXP.INI");
}

void TestSettingsPaths::decision() {
    QFETCH(QString, program_dir);
    QFETCH(bool, writable);
    QFETCH(bool, config_file_exists);
    QFETCH(QString, read_path);
    QFETCH(QString, write_path);
    SettingsPlace place;
    place.program_dir = program_dir;
    // Must match the directory in `user` above, or both rows with an unwritable program directory
    // fail.
    place.config_dir = QStringLiteral("/home/anna/.config/kalix");
    place.file_name = QStringLiteral("KXEXP.INI");
    place.program_dir_writable = writable;
    place.config_file_exists = config_file_exists;
    const SettingsPaths paths = settings_paths(place);
    QCOMPARE(paths.read_path, read_path);
    QCOMPARE(paths.write_path, write_path);
}

void TestSettingsPaths::user_directory_is_the_kalix_folder() {
    // QCOMPARE compares the text of the paths, hence the expected one is normalised.
    QCOMPARE(user_settings_dir(), QDir::cleanPath(QStandardPaths::writableLocation(
                                                      QStandardPaths::GenericConfigLocation) +
                                                  QStringLiteral("/kalix")));
}

QTEST_APPLESS_MAIN(TestSettingsPaths)
#include "tst_settings_paths.moc"
