#!/usr/bin/env python3
"""Local HTTP server for tests: 127.0.0.1, an ephemeral port, scripted responses.

Usage: http_server.py [--tls PEM] ROUTES_JSON REQUEST_LOG [LIFETIME_SECONDS]
With --tls it speaks HTTPS with the certificate and key of the PEM file. Prints the port on the first line of its output, then serves until its standard input
closes (the test is gone) or its lifetime ends.

ROUTES_JSON maps a path (without query) to a response, or to a list of responses taken one
per request (the last one repeats). A response may have:
  status (200), headers {name: value}, body (text), file (path of the body), size (a body of
  that many bytes of "x"), delay (seconds before answering), stall (seconds to hang after the
  headers), drop (close the connection without an answer), chunked (send the body chunked),
  redirect (a Location; status defaults to 302), drip (seconds between the body's bytes, sent one
  at a time), hold (the path of a file: the answer waits until it exists, for at most 60 s),
  endless (a chunked body of chunks of that many bytes of "x", one every drip seconds, until the
  client hangs up or the server's lifetime ends).
Unknown paths answer 404. Each request is appended to REQUEST_LOG as one line, once its response
is taken (before any delay):
METHOD<TAB>PATH<TAB>Header: value<TAB>...
"""
import json
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

args = sys.argv[1:]
tls = None
if args[:1] == ["--tls"]:
    tls, args = args[1], args[2:]
routes = json.load(open(args[0]))
log_path = args[1]
lifetime = float(args[2]) if len(args) > 2 else 300.0
hits = {}
lock = threading.Lock()


def next_response(path):
    entry = routes.get(path)
    if entry is None:
        return {"status": 404, "body": "not found"}
    if isinstance(entry, list):
        with lock:
            index = hits.get(path, 0)
            hits[path] = index + 1
        return entry[min(index, len(entry) - 1)]
    return entry


def body_of(response):
    if "file" in response:
        with open(response["file"], "rb") as f:
            return f.read()
    if "size" in response:
        return b"x" * int(response["size"])
    return response.get("body", "").encode("utf-8")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self):
        fields = [self.command, self.path] + ["%s: %s" % (k, v) for k, v in self.headers.items()]
        with lock, open(log_path, "a") as log:
            log.write("\t".join(fields) + "\n")

    def answer(self):
        # Logged once its answer is taken: a request in the log has used up its place in a list.
        response = next_response(urlsplit(self.path).path)
        self.record()
        length = int(self.headers.get("Content-Length") or 0)
        received = self.rfile.read(length) if length else b""
        time.sleep(float(response.get("delay", 0)))
        if "hold" in response:
            deadline = time.monotonic() + 60
            while not os.path.exists(response["hold"]) and time.monotonic() < deadline:
                time.sleep(0.02)
        if response.get("drop"):
            self.close_connection = True
            return
        status = int(response.get("status", 302 if "redirect" in response else 200))
        body = received if response.get("echo") else body_of(response)
        self.send_response(status)
        for name, value in response.get("headers", {}).items():
            self.send_header(name, value)
        if "redirect" in response:
            self.send_header("Location", response["redirect"])
        if response.get("chunked") or response.get("endless"):
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.flush()
        time.sleep(float(response.get("stall", 0)))
        if self.command == "HEAD":
            return
        if response.get("endless"):
            piece = b"x" * int(response["endless"])
            try:
                while True:
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
                    self.wfile.flush()
                    time.sleep(float(response.get("drip", 0)))
            except OSError:
                self.close_connection = True
        elif response.get("drip"):
            for byte in body:
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(float(response["drip"]))
        elif response.get("chunked"):
            for start in range(0, len(body), 1000):
                piece = body[start:start + 1000]
                self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            self.wfile.write(b"0\r\n\r\n")
        else:
            self.wfile.write(body)

    do_GET = do_POST = do_PUT = do_HEAD = do_DELETE = answer


def watch_parent():
    while sys.stdin.buffer.read(1):
        pass
    os._exit(0)


# A program under test may open hundreds of connections at once: a short listen queue would drop them.
ThreadingHTTPServer.request_queue_size = 1024
server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
if tls:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(tls)
    server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=watch_parent, daemon=True).start()
threading.Timer(lifetime, lambda: os._exit(0)).start()
print(server.server_address[1], flush=True)
server.serve_forever()
