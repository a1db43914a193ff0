// @vitest-environment node
import { createServer, type Server, type Socket } from 'node:net';
import { afterEach, describe, expect, it } from 'vitest';
import { retryOnClosedConnection } from './retryOnClosedConnection';

const ANSWER = 'HTTP/1.1 200 OK\r\nContent-Length: 2\r\nKeep-Alive: timeout=60\r\n\r\nok';

let server: Server | undefined;
const sockets = new Set<Socket>();

// Answers the first request of every connection and closes it, unanswered, when a second arrives on it:
// the moment a server ends an idle connection the client has just reused.
function serverClosingReusedConnections(): Promise<string> {
  server = createServer((socket) => {
    sockets.add(socket);
    let answered = false;
    socket.on('data', () => {
      if (answered) socket.destroy();
      else {
        answered = true;
        socket.write(ANSWER);
      }
    });
  });
  return new Promise((resolve) =>
    server!.listen(0, '127.0.0.1', () => resolve(`http://127.0.0.1:${(server!.address() as { port: number }).port}/`)),
  );
}

/** Three POSTs in a row, each after the last one's connection went back to the pool: what each ended with. */
async function threePosts(send: typeof fetch, url: string): Promise<string[]> {
  const outcomes: string[] = [];
  for (let i = 0; i < 3; i += 1) {
    try {
      outcomes.push(await (await send(url, { method: 'POST', body: '{}' })).text());
    } catch (error) {
      outcomes.push(error instanceof TypeError ? 'failed' : String(error));
    }
    await new Promise((resolve) => setImmediate(resolve));
  }
  return outcomes;
}

afterEach(async () => {
  for (const socket of sockets) socket.destroy();
  sockets.clear();
  await new Promise<void>((resolve) => (server ? server.close(() => resolve()) : resolve()));
  server = undefined;
});

describe('a request on a connection closed under it', () => {
  it('fails with plain fetch and is answered on a new connection with the retry', async () => {
    const url = await serverClosingReusedConnections();
    expect(await threePosts(fetch, url)).toEqual(['ok', 'failed', 'ok']);
    expect(await threePosts(retryOnClosedConnection(fetch), url)).toEqual(['ok', 'ok', 'ok']);
  });

  it('leaves other failures alone and is installed once', async () => {
    const retrying = retryOnClosedConnection(fetch);
    await expect(retrying('http://127.0.0.1:1/')).rejects.toThrow(TypeError);
    expect(retryOnClosedConnection(retrying)).toBe(retrying);
  });
});
