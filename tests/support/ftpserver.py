#!/usr/bin/python3
"""A real FTP server on 127.0.0.1 for the tests and the demo (Debian's pyftpdlib).

Prints "PORT <number>" on its first line once it listens, then serves until killed.
With --start-in the account's root stays --root, but the session starts in that
folder below it, so the server reports a home folder without a trailing "/".
"""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--start-in", default="")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()

    logging.basicConfig(level=logging.DEBUG if args.verbose else logging.ERROR)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    class Handler(FTPHandler):
        def on_login(self, username):
            if args.start_in:
                self.fs.cwd = "/" + args.start_in.strip("/")

    Handler.authorizer = authorizer
    Handler.use_sendfile = False
    Handler.auth_failed_timeout = 0
    Handler.banner = "nuvomart test server"

    server = FTPServer((args.host, args.port), Handler)
    server.max_cons = 64
    print("PORT %d" % server.address[1], flush=True)
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
