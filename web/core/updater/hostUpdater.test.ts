import { afterEach, expect, it } from 'vitest';
import type { HostGlobal } from '../host/hostGlobal';
import type { DownloadEvent } from './HostUpdate';
import { hostUpdater } from './hostUpdater';

type Calls = Array<{ name: string; args?: object }>;

/** A host with channels, answering the updater's operations by name. */
function installHost(answers: Record<string, (args: Record<string, unknown>, send: (id: number, message: unknown) => void) => unknown>) {
  const calls: Calls = [];
  const channels = new Map<number, (message: unknown) => void>();
  let nextChannel = 1;
  const host: HostGlobal = {
    invoke: async (name, args) => {
      calls.push({ name, args });
      const answer = answers[name];
      if (!answer) throw `Command ${name} not found`;
      return answer((args ?? {}) as Record<string, unknown>, (id, message) => channels.get(id)?.(message));
    },
    createChannel: (onMessage) => {
      channels.set(nextChannel, onMessage);
      return nextChannel++;
    },
    closeChannel: (id) => channels.delete(id),
  };
  Object.defineProperty(window, '__QMH_HOST__', { value: host, configurable: true });
  return { calls, channels };
}

afterEach(() => {
  delete window.__QMH_HOST__;
});

const metadata = { rid: 7, currentVersion: '1.0.0', version: '1.2.0', date: '2026-12-01T00:00:00Z', body: 'Notes', rawJson: {} };

it('checks through the host and gives nothing when the running version is current', async () => {
  const { calls } = installHost({ 'plugin:updater|check': () => null });
  await expect(hostUpdater.check()).resolves.toBeNull();
  expect(calls).toEqual([{ name: 'plugin:updater|check', args: {} }]);
});

it('downloads and installs the offered update on its handle, with progress over a channel it closes afterwards', async () => {
  const { calls, channels } = installHost({
    'plugin:updater|check': () => metadata,
    'plugin:updater|download_and_install': (args, send) => {
      const channel = args.onEvent as number;
      send(channel, { event: 'Started', data: { contentLength: 100 } });
      send(channel, { event: 'Progress', data: { chunkLength: 100 } });
      send(channel, { event: 'Finished' });
      return null;
    },
  });
  const update = await hostUpdater.check();
  expect(update).toMatchObject({ version: '1.2.0', body: 'Notes', currentVersion: '1.0.0' });
  const events: DownloadEvent[] = [];
  await update!.downloadAndInstall((event) => events.push(event));
  expect(events.map((event) => event.event)).toEqual(['Started', 'Progress', 'Finished']);
  expect(calls[1]).toEqual({ name: 'plugin:updater|download_and_install', args: { onEvent: 1, rid: 7 } });
  expect(channels.size).toBe(0);
});

it('closes the channel when the install fails too', async () => {
  const { channels } = installHost({
    'plugin:updater|check': () => metadata,
    'plugin:updater|download_and_install': () => {
      throw 'signature mismatch';
    },
  });
  const update = await hostUpdater.check();
  await expect(update!.downloadAndInstall(() => {})).rejects.toBe('signature mismatch');
  expect(channels.size).toBe(0);
});
