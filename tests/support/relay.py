#!/usr/bin/python3
"""A TCP relay on 127.0.0.1 that forwards every connection to --to-port and appends
what the client sends to --capture: what anyone on the wire between them could read.

Prints "PORT <number>" on its first line once it listens, then relays until killed.
"""
import argparse
import socket
import sys
import threading


def pump(source, target, capture, lock):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            if capture is not None:
                with lock:
                    capture.write(data)
                    capture.flush()
            target.sendall(data)
    except OSError:
        pass
    finally:
        for s in (source, target):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--to-port", type=int, required=True)
    parser.add_argument("--capture", required=True)
    args = parser.parse_args()

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    capture = open(args.capture, "ab")
    lock = threading.Lock()
    print("PORT %d" % listener.getsockname()[1], flush=True)
    sys.stdout.flush()
    while True:
        client, _ = listener.accept()
        server = socket.create_connection(("127.0.0.1", args.to_port))
        threading.Thread(target=pump, args=(client, server, capture, lock), daemon=True).start()
        threading.Thread(target=pump, args=(server, client, None, lock), daemon=True).start()


if __name__ == "__main__":
    main()
