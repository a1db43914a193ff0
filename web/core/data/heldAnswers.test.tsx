import { act, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { SectionData } from '../section/SectionData';
import { sessionRequest } from '../session/sessionRequest';
import { renderAtStore } from './testing/renderAtStore';
import { validatingSession } from './testing/validatingSession';
import { useSharedList, type StoreListRead } from './useSharedList';

type Row = { id: string; qty: number };

const STOCK = '/api/v1/stock';
// Like every list's read, it builds its rows from the wire's.
const readStock: StoreListRead<Row> = async (_store, session) => (await sessionRequest<Row[]>(STOCK, session!)).map((row) => ({ ...row }));

const shown: Record<string, SectionData<Row[]>> = {};
function Reader({ name }: { name: string }) {
  shown[name] = useSharedList(name, readStock, () => 'The stock could not load.');
  return null;
}
const Readers = ({ names }: { names: string[] }) => names.map((name) => <Reader key={name} name={name} />);

describe('two lists of a store that read the same path', () => {
  it.each([
    {
      title: 'the second asks against what the first holds, and a 304 gives it the first’s answer',
      meanwhile: () => {},
      rereadFirst: false,
      statuses: [200, 304],
      sent: [undefined, 1],
      qty: { first: 113, second: 113 },
    },
    {
      title: 'the one whose answer is older asks against the newer and shows its rows, not the ones it held',
      meanwhile: (service: ReturnType<typeof validatingSession>, wire: { rows: Row[] }) => {
        service.change(STOCK);
        wire.rows = [{ id: 'p1', qty: 163 }];
      },
      rereadFirst: true,
      statuses: [200, 200, 304],
      sent: [undefined, 1, 2],
      qty: { first: 163, second: 163 },
    },
  ])('$title', async ({ meanwhile, rereadFirst, statuses, sent, qty }) => {
    const wire = { rows: [{ id: 'p1', qty: 113 }] };
    const service = validatingSession(() => wire.rows);
    const view = renderAtStore(service.session, { id: 's1' }, <Readers names={['first']} />);
    await waitFor(() => expect(shown.first.status).toBe('ready'));
    meanwhile(service, wire);
    view.rerender(<Readers names={['first', 'second']} />);
    await waitFor(() => expect(shown.second.status).toBe('ready'));
    if (rereadFirst) await act(() => shown.first.refresh());
    await waitFor(() => expect(service.gets.map((get) => get.status)).toEqual(statuses));
    // Each GET after the first names the version of the newest answer the store's lists hold.
    expect(service.gets.map((get) => get.ifNoneMatch)).toEqual(sent.map((version) => version && `"${STOCK}@${version}"`));
    expect({ first: shown.first.data[0].qty, second: shown.second.data[0].qty }).toEqual(qty);
  });
});
