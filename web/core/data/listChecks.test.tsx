import { act, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { SectionData } from '../section/SectionData';
import type { HostRequestInit, InventoryHostApi } from '../session/InventoryHostApi';
import { sessionRequest } from '../session/sessionRequest';
import { LIST_CHECKED_FOR_MS } from './sessionQueryClient';
import { renderAtStore } from './testing/renderAtStore';
import { useCheckListsOnEntry } from './useCheckListsOnEntry';
import { useSharedList, type StoreListRead } from './useSharedList';

type Row = { id: string; qty: number };

/**
 * The service as the list sees it: one list under a version that a write bumps, answered with a validator and a
 * 304 for a request that names the current one. `answers` notes what went on the wire.
 */
function fakeService() {
  const state = { version: 1, rows: [{ id: 'p1', qty: 113 }] as Row[], down: false, answers: [] as number[] };
  const session: InventoryHostApi = {
    tenantId: 't1',
    accessToken: 'token',
    request: async (_path: string, init: HostRequestInit = {}) => {
      if (state.down) throw new TypeError('Failed to fetch');
      const etag = `"v${state.version}"`;
      const conditional = init.conditional;
      if (conditional) {
        conditional.etag = etag;
        conditional.notModified = conditional.ifNoneMatch === etag;
      }
      state.answers.push(conditional?.notModified ? 304 : 200);
      return conditional?.notModified ? undefined : state.rows.map((row) => ({ ...row }));
    },
  };
  const writeElsewhere = () => {
    state.version += 1;
    state.rows = [{ id: 'p1', qty: 163 }];
  };
  return { state, session, writeElsewhere };
}

// Like every list's read, it builds its rows from the wire's.
const readStock: StoreListRead<Row> = async (_store, session) =>
  (await sessionRequest<Row[]>('/api/v1/stock', session!)).map((row) => ({ ...row }));
let shown: SectionData<Row[]>;

function Section() {
  shown = useSharedList('stock', readStock, () => 'The stock could not load.');
  return null;
}

/** The suite with one section open, a section that shows the list or one that does not; or the list shown above the sections. */
function Suite({ section, above = false }: { section: string; above?: boolean }) {
  useCheckListsOnEntry(section);
  if (above) return <Section />;
  return section.startsWith('stock') ? <Section key={section} /> : null;
}

function moveClock(by: number) {
  const now = Date.now();
  vi.spyOn(Date, 'now').mockReturnValue(now + by);
}

afterEach(() => vi.restoreAllMocks());

describe('a list the session holds, checked again', () => {
  it.each([
    {
      title: 'on entry, unchanged: a 304, the same rows',
      meanwhile: () => {},
      again: 'entry',
      answers: [200, 304],
      qty: 113,
      status: 'ready',
    },
    {
      title: 'on entry, after another member’s write: the new rows',
      meanwhile: (service: ReturnType<typeof fakeService>) => service.writeElsewhere(),
      again: 'entry',
      answers: [200, 200],
      qty: 163,
      status: 'ready',
    },
    {
      title: 'on entry, the service unreachable: the error state',
      meanwhile: (service: ReturnType<typeof fakeService>) => void (service.state.down = true),
      again: 'entry',
      answers: [200],
      qty: 113,
      status: 'error',
    },
    {
      title: 'shown above the sections, on another section’s entry: not read again while current',
      meanwhile: (service: ReturnType<typeof fakeService>) => service.writeElsewhere(),
      again: 'entry above',
      answers: [200],
      qty: 113,
      status: 'ready',
    },
    {
      title: 'shown above the sections, on another section’s entry once older than the limit: the new rows',
      meanwhile: (service: ReturnType<typeof fakeService>) => (service.writeElsewhere(), moveClock(LIST_CHECKED_FOR_MS + 1)),
      again: 'entry above',
      answers: [200, 200],
      qty: 163,
      status: 'ready',
    },
    {
      title: 'on focus after a while, changed: the new rows',
      meanwhile: (service: ReturnType<typeof fakeService>) => (service.writeElsewhere(), moveClock(LIST_CHECKED_FOR_MS + 1)),
      again: 'focus',
      answers: [200, 200],
      qty: 163,
      status: 'ready',
    },
    {
      title: 'not on focus after a short while',
      meanwhile: (service: ReturnType<typeof fakeService>) => (service.writeElsewhere(), moveClock(LIST_CHECKED_FOR_MS / 2)),
      again: 'focus',
      answers: [200],
      qty: 113,
      status: 'ready',
    },
  ])('$title', async ({ meanwhile, again, answers, qty, status }) => {
    const service = fakeService();
    const above = again === 'entry above';
    const suite = renderAtStore(service.session, { id: 's1' }, <Suite section="stock" above={above} />);
    await waitFor(() => expect(shown.status).toBe('ready'));
    const first = shown.data;
    if (above) {
      await act(async () => meanwhile(service));
      suite.rerender(<Suite section="elsewhere" above />);
    } else if (again === 'entry') {
      suite.rerender(<Suite section="elsewhere" />);
      await act(async () => meanwhile(service));
      suite.rerender(<Suite section="stock again" />);
      // The rows held show at once, whatever the check answers later.
      expect(shown).toMatchObject({ status: 'ready', data: first });
    } else {
      await act(async () => meanwhile(service));
      await act(async () => void window.dispatchEvent(new Event('focus')));
    }
    await act(async () => {});
    await waitFor(() => {
      expect(service.state.answers).toEqual(answers);
      expect(shown).toMatchObject({ status, reading: false });
    });
    if (status === 'ready') expect(shown.data[0].qty).toBe(qty);
    if (qty === 113 && status === 'ready') expect(shown.data).toBe(first);
  });
});
