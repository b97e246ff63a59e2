#!/usr/bin/env python3
"""A local score service for tests and for trying the online score table.

    score_server.py PORT [--lifetime SECONDS] [--fault KIND] [--template-file FILE]

Listens on 127.0.0.1 only; PORT 0 takes any free port. Prints
"listening on 127.0.0.1:<port>" once it accepts requests, and stops after
the lifetime or on "GET /quit".

Requests:
  /getscore, /getscoreweekly, /getscoredaily ?level=all|<episode><level>
      the best score per name for that level (the latest totals for "all")
      within the period, best first, as <root><user name=".." score=".."/>
  /setscore?score=&level=&name=&total=&sgn=
      stores a post when its signature is right (403 otherwise)
  /echo   the request line and headers, as received
  /held   how many requests a stall or slow fault holds back right now
  /fault?kind=KIND   the fault from now on (no kind: none)
  /quit   stops the server

The signature template comes from the environment variable
KALVERIN_SCORE_SIGN_TEMPLATE when it holds a valid template, else from the
template file (by default "sign_template.txt" next to this script, written
by the build). It is never printed.

Faults (--fault) change the replies of the score table and of score posts
(a post is still stored):
  empty, not-xml, other-root, error500, oversized, odd-names,
  pieces (the reply in three writes), stall (no answer until the client
  gives up, or STALL_SECONDS), slow (the reply after SLOW_SECONDS, unless
  the client gives up first).
Requests are served each on a thread of its own, so one held back does not
hold up the others.
"""

import argparse
import hashlib
import hmac
import http.server
import os
import re
import select
import sys
import threading
import time
import urllib.parse
from xml.sax.saxutils import quoteattr

TEMPLATE_VARIABLE = "KALVERIN_SCORE_SIGN_TEMPLATE"
STALL_SECONDS = 20
SLOW_SECONDS = 2
OVERSIZED_BYTES = 2 << 20
CONNECTION_TIMEOUT = 5
PERIODS = {"/getscore": None, "/getscoreweekly": 7 * 86400, "/getscoredaily": 86400}
FAULTS = ("empty", "not-xml", "other-root", "error500", "oversized", "odd-names", "pieces", "stall",
          "slow")
ODD_NAMES = ((b"a^b^c", 300), (b"ctl%01%09%1F%7F", 200), (b"bad%G1%zz%4", 100))
NUMBER = re.compile(rb"-?[0-9]{1,10}")
LEVEL = re.compile(rb"([1-9])([0-9]{1,2})")
INT32 = range(-(2 ** 31), 2 ** 31)


def valid_template(text):
    """Printable ASCII without quotes or backslashes, with %s %d %d %d in
    that order and no other "%"."""
    if any(c < " " or c > "~" or c in "\"'\\" for c in text):
        return False
    return re.sub(r"[^%]", "", text) == "%%%%" and re.findall(r"%(.)", text) == ["s", "d", "d", "d"]


def load_template(path):
    value = os.environ.get(TEMPLATE_VARIABLE)
    if value is not None and valid_template(value):
        return value.encode("ascii")
    try:
        with open(path, encoding="ascii") as f:
            value = f.read().rstrip("\n")
    except (OSError, UnicodeDecodeError):
        value = None
    if value is None or not valid_template(value):
        sys.exit(f"score_server: no valid signature template in ${TEMPLATE_VARIABLE} or {path}")
    return value.encode("ascii")


class ScoreStore:
    def __init__(self):
        self.posts = []   # (name, level text, score, time)
        self.totals = {}  # name -> (total, time)

    def add(self, name, level, score, total):
        now = time.time()
        self.posts.append((name, level, score, now))
        self.totals[name] = (total, now)

    def table(self, level, period):
        since = time.time() - period if period is not None else float("-inf")
        best = {}
        if level == b"all":
            best = {name: total for name, (total, at) in self.totals.items() if at >= since}
        else:
            for name, posted_level, score, at in self.posts:
                if posted_level == level and at >= since:
                    best[name] = max(score, best.get(name, score))
        return sorted(best.items(), key=lambda row: (-row[1], row[0]))


def table_xml(rows, encode=True):
    lines = [b"<root>"]
    for name, score in rows:
        shown = urllib.parse.quote_plus(name, safe="") if encode else name.decode("latin-1")
        lines.append(b'  <user name=%s score="%d"/>' % (quoteattr(shown).encode("ascii"), score))
    lines.append(b"</root>\n")
    return b"\n".join(lines)


class Handler(http.server.BaseHTTPRequestHandler):
    timeout = CONNECTION_TIMEOUT

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path in PERIODS:
            self.score_table(url.query, PERIODS[url.path])
        elif url.path == "/setscore":
            self.score_post(url.query)
        elif url.path == "/fault":
            kind = urllib.parse.parse_qs(url.query).get("kind", [None])[0]
            if kind is not None and kind not in FAULTS:
                return self.reply(400, b"unknown fault\n")
            self.server.fault = kind
            self.reply(200, b"ok\n")
        elif url.path == "/held":
            self.reply(200, b"%d\n" % self.server.held)
        elif url.path == "/echo":
            lines = [self.requestline] + [f"{k}: {v}" for k, v in self.headers.items()]
            self.reply(200, ("\n".join(lines) + "\n").encode("latin-1"))
        elif url.path == "/quit":
            self.server.quit = True
            self.reply(200, b"bye\n")
        else:
            self.reply(404, b"not found\n")

    def do_POST(self):
        length = self.headers.get("Content-Length", "0")
        if length.isdigit() and int(length) > 0:
            self.rfile.read(min(int(length), 1 << 16))
        self.do_GET()

    def arguments(self, query):
        """The query's fields as bytes; None for a field given twice."""
        fields = urllib.parse.parse_qs(query, keep_blank_values=True, encoding="latin-1")
        if any(len(values) != 1 for values in fields.values()):
            return None
        return {key: values[0].encode("latin-1") for key, values in fields.items()}

    def score_post(self, query):
        args = self.arguments(query)
        if args is None or not {"score", "level", "name", "total", "sgn"} <= args.keys():
            return self.reply(400, b"missing fields\n")
        level = LEVEL.fullmatch(args["level"])
        numbers = [args["score"], args["total"]]
        if not level or not all(NUMBER.fullmatch(n) and int(n) in INT32 for n in numbers):
            return self.reply(400, b"bad fields\n")
        score, total = (int(n) for n in numbers)
        episode, level_number = int(level.group(1)), int(level.group(2))
        signed = self.server.template % (args["name"], episode, level_number, score)
        expected = hashlib.md5(signed).hexdigest().encode("ascii")
        if not hmac.compare_digest(expected, args["sgn"]):
            return self.reply(403, b"bad signature\n")
        self.server.store.add(args["name"], args["level"], score, total)
        self.faulty_reply(200, b"ok\n")

    def score_table(self, query, period):
        args = self.arguments(query)
        level = args.get("level") if args else None
        if level is None or (level != b"all" and not LEVEL.fullmatch(level)):
            return self.reply(400, b"bad level\n")
        self.faulty_reply(200, table_xml(self.server.store.table(level, period)))

    def faulty_reply(self, status, body):
        """The reply, or what the fault makes of it."""
        fault = self.server.fault
        if fault in ("stall", "slow") and not self.hold(STALL_SECONDS if fault == "stall" else SLOW_SECONDS):
            return
        replies = {
            "empty": (200, b""),
            "not-xml": (200, b"this is not <xml"),
            "other-root": (200, b"<other/>\n"),
            "error500": (500, b"internal error\n"),
            "oversized": (200, b"<root>" + b" " * OVERSIZED_BYTES + b"</root>\n"),
            "odd-names": (200, table_xml(ODD_NAMES, encode=False)),
        }
        status, body = replies.get(fault, (status, body))
        self.reply(status, body, pieces=3 if fault == "pieces" else 1)

    def hold(self, seconds):
        """Holds the reply back for that long; False once the client has hung up."""
        deadline = min(time.monotonic() + seconds, self.server.deadline)
        with self.server.lock:
            self.server.held += 1
        try:
            while time.monotonic() < deadline:
                readable, _, _ = select.select([self.connection], [], [], 0.1)
                if readable and not self.connection.recv(1 << 12):
                    self.close_connection = True
                    return False
            return True
        finally:
            with self.server.lock:
                self.server.held -= 1

    def log_request(self, code="-", size="-"):
        # Tests poll the held count often.
        if not self.path.startswith("/held"):
            super().log_request(code, size)

    def reply(self, status, body, pieces=1):
        self.send_response(status)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        step = -(-len(body) // pieces) if body else 1
        for start in range(0, len(body), step):
            self.wfile.write(body[start:start + step])
            self.wfile.flush()
            if pieces > 1:
                time.sleep(0.05)


def main():
    parser = argparse.ArgumentParser(description="Local score service on 127.0.0.1.")
    parser.add_argument("port", type=int, help="port to listen on, 0 for any free port")
    parser.add_argument("--lifetime", type=float, default=900, help="seconds until it stops by itself")
    parser.add_argument("--fault", choices=FAULTS, help="misbehave in the score replies")
    parser.add_argument("--template-file", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "sign_template.txt"))
    options = parser.parse_args()
    if not 0 <= options.port <= 65535 or options.lifetime <= 0:
        parser.error("the port must be 0-65535 and the lifetime positive")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), Handler)
    server.daemon_threads = True
    server.lock = threading.Lock()
    server.held = 0
    server.template = load_template(options.template_file)
    server.store = ScoreStore()
    server.fault = options.fault
    server.quit = False
    server.deadline = time.monotonic() + options.lifetime
    server.timeout = 0.2
    print(f"listening on 127.0.0.1:{server.server_address[1]}", flush=True)
    try:
        while not server.quit and time.monotonic() < server.deadline:
            server.handle_request()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
