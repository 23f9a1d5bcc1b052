// answerwait NAME PROGRAM [ARGS...]: starts PROGRAM with pipes on its standard input and output, asks it
// "windows" and asks again after every answer, and returns as soon as an answer names the window NAME,
// then ends the program. The off-screen platform maps no window, so this is how a benchmark times a
// program to its window shown there: the program answers from its event loop, as mirte's test driver
// (switched on here with MIRTE_TEST_DRIVER=1 in the program's environment) and floor-window --answer
// do. Exits 1 when the program ends first, 3 when no answer names NAME within 30 seconds.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool ask(int fd)
{
    static const char question[] = "windows\n";
    return write(fd, question, sizeof question - 1) == static_cast<ssize_t>(sizeof question - 1);
}

// Whether a whole word of the answer is the name.
bool names(const std::string& answer, const std::string& name)
{
    std::size_t at = 0;
    while ((at = answer.find(name, at)) != std::string::npos) {
        const std::size_t end = at + name.size();
        if ((at == 0 || answer[at - 1] == ' ') && (end == answer.size() || answer[end] == ' '))
            return true;
        at = end;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: answerwait NAME PROGRAM [ARGS...]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    const std::string name = argv[1];
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        std::perror("answerwait: pipe");
        return 2;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]), close(in[1]), close(out[0]), close(out[1]);
        setenv("MIRTE_TEST_DRIVER", "1", 1);
        execvp(argv[2], argv + 2);
        std::perror("answerwait: exec");
        _exit(127);
    }
    close(in[0]);
    close(out[1]);

    int status = 3;
    std::string buffer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    ask(in[1]);
    pollfd watch{out[0], POLLIN, 0};
    while (status == 3 && std::chrono::steady_clock::now() < deadline) {
        if (poll(&watch, 1, 50) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n <= 0) {
            status = 1; // the program ended
            break;
        }
        buffer.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
            const std::string answer = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            if (names(answer, name)) {
                status = 0;
                break;
            }
            ask(in[1]);
        }
    }
    if (status == 1)
        std::fprintf(stderr, "answerwait: %s ended before showing \"%s\"\n", argv[2], name.c_str());
    else if (status == 3)
        std::fprintf(stderr, "answerwait: no answer named \"%s\"\n", name.c_str());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return status;
}
