/*
 * Supplies the file and text helpers the engine tests use, and a fresh temporary directory for
 * each JobDir, in which run makes the directory current, calls KGO and switches back. Read_File
 * drops the CR of each CR LF pair, so reports compare alike whatever line ends were written.
 * CapturedReport points the engine's report channel at a file and puts the '.' decimal back when
 * its text is taken. Run_Input_Only builds the job with With_Pile_And_Soil and sets the
 * stop-after-echo switch for that run only, and Input_Error_Mismatch then checks its status and
 * error block.
 */
#include "support/job_dir.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "base/channels.h"
#include "base/job_control.h"
#include "kavro/kgo.h"
#include <gtest/gtest.h>

namespace kavro::test {

namespace fs = std::filesystem;

namespace {
fs::path Fresh_Dir(const char* stem) {
    // The process id and a counter shared across calls keep names apart, and remove_all clears any
    // leftover directory of the same name.
    static std::atomic<int> counter{0};
    fs::path p = fs::temp_directory_path() /
                 ("kavro_" + std::string(stem) + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// With KAVRO_DUMP_OUTPUTS naming a directory, every whole run a test makes
// leaves a copy of its report, plot and run-message files there, named by the
// test and the run's number within it, so that two builds' outputs can be
// compared file by file (a reorganisation must not move a byte).
void Dump_Outputs(const fs::path& job) {
    const char* to = std::getenv("KAVRO_DUMP_OUTPUTS");
    if (!to || !*to) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no_test";
    // A '/' in a test name is replaced so the copy lands directly in the dump directory instead of
    // a subdirectory.
    for (char& ch : name)
        if (ch == '/') ch = '_';
    // Counts runs per test name for the life of the process, so the second run of Suite.Test
    // leaves Suite.Test.2.report.out.
    static std::map<std::string, int> runs;
    const std::string stem = name + "." + std::to_string(++runs[name]);
    fs::create_directories(to);
    for (const char* f : {"report.out", "plot.out", "messages.out"})
        if (fs::exists(job / f)) fs::copy_file(job / f, fs::path(to) / (stem + "." + f), fs::copy_options::overwrite_existing);
}
}  // namespace

std::string Read_Raw_File(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Read_File(const fs::path& p) {
    const std::string raw = Read_Raw_File(p);
    std::string text;
    text.reserve(raw.size());
    for (std::size_t k = 0; k < raw.size(); ++k)
        if (!(raw[k] == '\r' && k + 1 < raw.size() && raw[k + 1] == '\n')) text.push_back(raw[k]);
    return text;
}

std::vector<std::string> Split_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    // A last line without a line end is kept, but text ending in LF gives no empty last line, and
    // empty text gives no lines.
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Lines_Containing(const std::string& text, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& l : Split_Lines(text))
        if (Contains(l, part)) out.push_back(l);
    return out;
}

bool Is_Exponent_Form(const std::string& text, int digits) {
    std::size_t i = text.rfind("-", 0) == 0 ? 1 : 0;
    const auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (text.compare(i, 2, "0.") != 0) return false;
    i += 2;
    for (int d = 0; d < digits; ++d, ++i)
        if (!digit(i)) return false;
    // Exactly four characters must follow the mantissa: for "-0.2329E+06" with 4 digits, i reaches
    // 7 at the 'E' and the size is 11 = 7 + 4.
    if (text.size() != i + 4 || text[i] != 'E' || (text[i + 1] != '+' && text[i + 1] != '-')) return false;
    return digit(i + 2) && digit(i + 3);
}

JobDir::JobDir() : dir_(Fresh_Dir("job")) {}

JobDir::~JobDir() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void JobDir::write(const std::string& name, const std::string& content) const {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << content;
}

void JobDir::write_names() const { write("NAMES.DAT", "input.dat\nreport.out\nplot.out\nmessages.out\n"); }

void JobDir::write_job(const std::string& input) const {
    write_names();
    write("input.dat", input);
}

bool JobDir::exists(const std::string& name) const { return fs::exists(dir_ / name); }

std::string JobDir::read(const std::string& name) const { return Read_File(dir_ / name); }

int JobDir::run(int version, int decimal_mode) const {
    fs::path back = fs::current_path();
    // KGO runs with the job directory as the working directory, where write_names put NAMES.DAT
    // and the relative file names it lists.
    fs::current_path(dir_);
    int r = KGO(version, decimal_mode);
    fs::current_path(back);
    // Runs after every KGO call and does nothing unless KAVRO_DUMP_OUTPUTS is set.
    Dump_Outputs(dir_);
    return r;
}

CapturedReport::CapturedReport(char decimal) : file_(Fresh_Dir("report") / "report.out") {
    report().open(file_.string());
    report().set_decimal(decimal);
}

CapturedReport::~CapturedReport() {
    if (!closed_) report().close();
    std::error_code ec;
    fs::remove_all(file_.parent_path(), ec);
}

std::string CapturedReport::text() {
    report().close();
    // Putting back '.' keeps a decimal set for this capture from reaching later reports in the
    // same process.
    report().set_decimal('.');
    closed_ = true;
    return Read_File(file_);
}

namespace {
// One elastic pipe section 40 long, and soft clay 1000 deep from the pile head.
const std::string kPile = "SECTIONS\n1\n1\n11\n40\n3\n29000000\n24\n24\n0.5\n0.5\n36.9\n36.9\n2549\n2549\n";
const std::string kSoil = "SOIL LAYERS\n1\n1 0 1000\n110 500 0.02\n110 500 0.02\n";
}  // namespace

std::string With_Pile_And_Soil(std::string body) {
    // A body lacking "Units " or a final "\nEND" comes back unchanged.
    if (body.find("Units ") == std::string::npos) return body;
    const std::size_t end = body.rfind("\nEND");
    if (end == std::string::npos) return body;
    std::string add;
    if (body.find("SECTIONS\n") == std::string::npos) add += kPile;
    if (body.find("SOIL LAYERS\n") == std::string::npos) add += kSoil;
    // Inserting at end + 1 places the added blocks just after the newline, ahead of the final END
    // line; each added block ends in its own newline.
    body.insert(end + 1, add);
    return body;
}

std::string Full_Analysis_Options() {
    return "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n1e-5\n";
}

std::string Example_Input() { return Read_File(std::filesystem::path(KAVRO_EXAMPLES) / "soft_clay_pile" / "input.dat"); }

int Run_Input_Only(const JobDir& job, const std::string& body) {
    job.write_job("KAVROX9\n" + With_Pile_And_Soil(body));
    // The test switch stops the run after the input; it is put back even if
    // the run ends early.
    struct Switch {
        Switch() { job_control().b_Stop_After_Echo = true; }
        ~Switch() { job_control().b_Stop_After_Echo = false; }
    } stop;
    return job.run();
}

std::string Input_Error_Mismatch(const JobDir& job, int result, int n, const char* text) {
    // With no text a status of 0 is expected, and any other status returns it together with the
    // report.
    if (!text) return result == 0 ? "" : "result " + std::to_string(result) + ", report:\n" + job.report();
    // Input error n must end the run with status 100 + n, so error 7 gives 107.
    if (result != 100 + n) return "result " + std::to_string(result) + ", report:\n" + job.report();
    const std::string block =
        "\n\n**** Input Data Error No. " + std::to_string(n) + " ****\n\n" + std::string(text) + "\n\n";
    // The block, empty lines included, is looked for in the run messages before the report, and
    // the first file lacking it is the one named.
    if (job.messages().find(block) == std::string::npos) return "no block in the run-messages:\n" + job.messages();
    if (job.report().find(block) == std::string::npos) return "no block in the report:\n" + job.report();
    return "";
}

}  // namespace kavro::test
