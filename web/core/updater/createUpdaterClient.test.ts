// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createUpdaterClient, type UpdaterClient } from './createUpdaterClient';
import type { DownloadEvent, HostUpdate } from './HostUpdate';

const HOUR = 60 * 60 * 1000;

function deferred<T = void>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

/** An offered update whose download sends the given events and then settles as told. */
function offered(version: string, events: DownloadEvent[] = [], outcome: () => Promise<void> = async () => {}, body?: string) {
  const downloadAndInstall = vi.fn(async (onEvent: (event: DownloadEvent) => void) => {
    for (const event of events) onEvent(event);
    await outcome();
  });
  const update: HostUpdate = { version, body, currentVersion: '1.0.0', downloadAndInstall };
  return update as HostUpdate & { downloadAndInstall: typeof downloadAndInstall };
}

let desktop = true;
const host = { appVersion: vi.fn(), check: vi.fn(), restart: vi.fn() };
const readRequiredFlag = vi.fn();
const logError = vi.fn();
let client: UpdaterClient;
let stop: (() => void) | undefined;

function makeClient() {
  return createUpdaterClient({ isDesktop: () => desktop, host, readRequiredFlag, logError });
}

beforeEach(() => {
  vi.useFakeTimers();
  desktop = true;
  host.appVersion.mockResolvedValue('1.0.0');
  host.check.mockResolvedValue(null);
  host.restart.mockResolvedValue(undefined);
  readRequiredFlag.mockResolvedValue(false);
  client = makeClient();
});

afterEach(() => {
  stop?.();
  stop = undefined;
  vi.useRealTimers();
  vi.resetAllMocks();
});

const state = () => client.getSnapshot();

describe('schedule', () => {
  it('checks 5 seconds after start and then every 6 hours counted from the start', async () => {
    stop = client.start();
    await vi.advanceTimersByTimeAsync(4_999);
    expect(host.check).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(host.check).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(6 * HOUR - 5_001);
    expect(host.check).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(host.check).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(6 * HOUR);
    expect(host.check).toHaveBeenCalledTimes(3);
  });

  it('cancels its timers when stopped', async () => {
    stop = client.start();
    stop();
    expect(vi.getTimerCount()).toBe(0);
    await vi.advanceTimersByTimeAsync(12 * HOUR);
    expect(host.check).not.toHaveBeenCalled();
  });

  it('stores the running version, and leaves "" when the host cannot tell it', async () => {
    stop = client.start();
    await vi.advanceTimersByTimeAsync(0);
    expect(state().currentVersion).toBe('1.0.0');

    host.appVersion.mockRejectedValue('no version');
    const other = makeClient();
    const stopOther = other.start();
    await vi.advanceTimersByTimeAsync(0);
    expect(other.getSnapshot().currentVersion).toBe('');
    stopOther();
  });

  it('does nothing at all in a browser', async () => {
    desktop = false;
    stop = client.start();
    expect(vi.getTimerCount()).toBe(0);
    const before = state();
    await client.checkNow();
    await client.downloadAndApply();
    await client.relaunchApp();
    expect(state()).toBe(before);
    expect(state()).toEqual({ status: 'idle', currentVersion: '', required: false });
    expect(host.appVersion).not.toHaveBeenCalled();
    expect(host.check).not.toHaveBeenCalled();
    expect(host.restart).not.toHaveBeenCalled();
  });
});

describe('checkNow', () => {
  it.each<[string, string | undefined, boolean]>([
    ['an optional update without notes', undefined, false],
    ['a mandatory update with notes', 'Fixes\n- printing', true],
  ])('offers %s', async (_title, notes, required) => {
    host.check.mockResolvedValue(offered('1.2.0', [], undefined, notes));
    readRequiredFlag.mockResolvedValue(required);
    await client.checkNow();
    expect(state()).toEqual({ status: 'available', currentVersion: '', availableVersion: '1.2.0', notes, required, progress: 'v1.2.0 available' });
  });

  it('shows "checking" while the host looks', async () => {
    const answer = deferred<HostUpdate | null>();
    host.check.mockReturnValue(answer.promise);
    const running = client.checkNow();
    expect(state().status).toBe('checking');
    answer.resolve(null);
    await running;
  });

  it('reports "Up to date" for 3 seconds and drops what an earlier check offered', async () => {
    host.check.mockResolvedValueOnce(offered('1.2.0'));
    readRequiredFlag.mockResolvedValue(true);
    await client.checkNow();
    await client.checkNow();
    expect(state()).toEqual({ status: 'idle', currentVersion: '', required: false, progress: 'Up to date' });
    await vi.advanceTimersByTimeAsync(2_999);
    expect(state().progress).toBe('Up to date');
    await vi.advanceTimersByTimeAsync(1);
    expect(state().progress).toBeUndefined();
    // Nothing is held any more: applying checks again first.
    await client.downloadAndApply();
    expect(host.check).toHaveBeenCalledTimes(3);
  });

  it('shows a failed check for 3 seconds, logs it, then returns to idle', async () => {
    host.check.mockRejectedValue('manifest unreachable');
    await client.checkNow();
    expect(state()).toMatchObject({ status: 'error', error: 'manifest unreachable', progress: 'Check failed' });
    expect(logError).toHaveBeenCalledWith('Update check failed:', 'manifest unreachable');
    await vi.advanceTimersByTimeAsync(3_000);
    expect(state()).toEqual({ status: 'idle', currentVersion: '', required: false, progress: undefined, error: undefined });
  });
});

describe('downloadAndApply', () => {
  it.each<[string, DownloadEvent[], string[]]>([
    [
      'a length of 200 in chunks of 50',
      [{ event: 'Started', data: { contentLength: 200 } }, ...Array(4).fill({ event: 'Progress', data: { chunkLength: 50 } }), { event: 'Finished' }],
      ['0%', '25%', '50%', '75%', '100%'],
    ],
    [
      'no announced length',
      [{ event: 'Started', data: {} }, { event: 'Progress', data: { chunkLength: 50 } }, { event: 'Finished' }],
      ['0%'],
    ],
    [
      'a chunk without its length',
      [{ event: 'Started', data: { contentLength: 3 } }, { event: 'Progress' }, { event: 'Progress', data: { chunkLength: 1 } }],
      ['0%', '0%', '33%'],
    ],
    ['no events at all', [], ['0%']],
  ])('reports progress for %s, then "Restart to apply"', async (_title, events, texts) => {
    host.check.mockResolvedValue(offered('1.2.0', events));
    await client.checkNow();
    const seen: Array<string | undefined> = [];
    client.subscribe(() => seen.push(state().progress));
    await client.downloadAndApply();
    expect(seen).toEqual([...texts, 'Restart to apply']);
    expect(state().status).toBe('ready');
  });

  it('starts one download when pressed twice quickly, and a periodic check during it does nothing', async () => {
    const finish = deferred();
    const update = offered('1.2.0', [], () => finish.promise);
    host.check.mockResolvedValue(update);
    stop = client.start();
    await client.checkNow();
    const first = client.downloadAndApply();
    const second = client.downloadAndApply();
    expect(state().status).toBe('downloading');
    await vi.advanceTimersByTimeAsync(6 * HOUR);
    expect(host.check).toHaveBeenCalledTimes(1);
    finish.resolve();
    await Promise.all([first, second]);
    expect(update.downloadAndInstall).toHaveBeenCalledTimes(1);
    expect(state().status).toBe('ready');
  });

  it('checks first when nothing is held, keeping status and the mandatory flag', async () => {
    const update = offered('2.0.0', [], undefined, 'Notes');
    host.check.mockResolvedValue(update);
    const statuses: string[] = [];
    client.subscribe(() => statuses.push(state().status));
    await client.downloadAndApply();
    expect(statuses[0]).toBe('idle');
    expect(update.downloadAndInstall).toHaveBeenCalledTimes(1);
    expect(readRequiredFlag).not.toHaveBeenCalled();
    expect(state()).toMatchObject({ status: 'ready', availableVersion: '2.0.0', notes: 'Notes', required: false });
  });

  it('installs nothing when the check before applying finds no update', async () => {
    await client.downloadAndApply();
    expect(state()).toEqual({ status: 'idle', currentVersion: '', required: false });
  });

  it('reports a failed check before applying as a failed update', async () => {
    host.check.mockRejectedValue(new Error('offline'));
    await client.downloadAndApply();
    expect(state()).toMatchObject({ status: 'error', error: 'offline', progress: 'Update failed' });
    expect(logError).toHaveBeenCalledWith('Update check (pre-apply) failed:', expect.any(Error));
    await vi.advanceTimersByTimeAsync(3_000);
    expect(state()).toMatchObject({ status: 'idle', progress: undefined, error: undefined });
  });

  it('keeps the update after a failed install and tries it again', async () => {
    let attempt = 0;
    const update = offered('1.2.0', [], async () => {
      attempt += 1;
      if (attempt === 1) throw 'signature mismatch';
    });
    host.check.mockResolvedValue(update);
    await client.checkNow();
    await client.downloadAndApply();
    expect(state()).toMatchObject({ status: 'error', error: 'signature mismatch', progress: 'Update failed' });
    expect(logError).toHaveBeenCalledWith('Update download/install failed:', 'signature mismatch');
    await vi.advanceTimersByTimeAsync(3_000);
    expect(state().status).toBe('idle');
    await client.downloadAndApply();
    expect(host.check).toHaveBeenCalledTimes(1);
    expect(update.downloadAndInstall).toHaveBeenCalledTimes(2);
    expect(state().status).toBe('ready');
  });
});

describe('a stale 3-second timer never resets a newer operation', () => {
  // The first download fails; the next one never finishes, so its state must stay on show.
  const failsThenStalls = () => {
    let attempt = 0;
    return offered('1.2.0', [{ event: 'Started', data: { contentLength: 10 } }], async () => {
      attempt += 1;
      if (attempt === 1) throw 'disk full';
      await new Promise(() => {});
    });
  };

  it.each<{ title: string; setUp: () => void; first: () => Promise<void>; retry: () => void; expected: object }>([
    {
      title: '"Try again" within 3 s of a failed install keeps downloading',
      setUp: () => host.check.mockResolvedValue(failsThenStalls()),
      first: async () => {
        await client.checkNow();
        await client.downloadAndApply();
      },
      retry: () => void client.downloadAndApply(),
      expected: { status: 'downloading', progress: '0%', error: undefined },
    },
    {
      title: 'a check within 3 s of "Up to date" keeps its offer',
      setUp: () => host.check.mockResolvedValueOnce(null).mockResolvedValue(offered('1.3.0')),
      first: () => client.checkNow(),
      retry: () => void client.checkNow(),
      expected: { status: 'available', progress: 'v1.3.0 available' },
    },
    {
      title: 'a check within 3 s of a failed check keeps its offer',
      setUp: () => host.check.mockRejectedValueOnce('timeout').mockResolvedValue(offered('1.3.0')),
      first: () => client.checkNow(),
      retry: () => void client.checkNow(),
      expected: { status: 'available', progress: 'v1.3.0 available', error: undefined },
    },
    {
      title: 'applying within 3 s of a failed check goes on to download',
      setUp: () => host.check.mockRejectedValueOnce('timeout').mockResolvedValue(failsThenStalls()),
      first: () => client.checkNow(),
      retry: () => void client.downloadAndApply(),
      expected: { status: 'error', error: 'disk full', progress: 'Update failed' },
    },
  ])('$title', async ({ setUp, first, retry, expected }) => {
    setUp();
    await first();
    await vi.advanceTimersByTimeAsync(1_000);
    retry();
    await vi.advanceTimersByTimeAsync(2_500);
    expect(state()).toMatchObject(expected);
  });
});

it('restarts through the host', async () => {
  await client.relaunchApp();
  expect(host.restart).toHaveBeenCalledTimes(1);
});
