// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { describeSiteActivity } from './siteActivity';

const entry = (action: string, before: unknown, after: unknown) => ({
  id: 'e1',
  entity_id: 's1',
  action,
  actor_identity: 'u-1',
  actor_name: 'Olivia Owner',
  created_at: '2026-09-21T09:10:00Z',
  diff: { before, after },
});

describe('describeSiteActivity', () => {
  it.each([
    ['create', {}, { template_code: 'classic' }, ['Created from template classic']],
    ['clone', {}, { cloned_from_site_id: 's0' }, ['Cloned from site s0']],
    ['status_change', { status: 'draft' }, { status: 'live' }, ['draft → live']],
    ['delete', { name: 'Outlet' }, {}, ['Deleted Outlet']],
    ['update', { status: 'draft', theme: { preset: 'a' } }, { status: 'live', theme: { preset: 'b' } }, ['Status: draft → live', 'Theme updated']],
    ['update', { contact_phone: null }, { contact_phone: '555-0100', pages: [] }, ['Contact phone: — → 555-0100', 'Pages updated']],
    ['update', { price_list: '' }, { price_list: 'retail' }, ['price_list: — → retail']],
    ['update', {}, {}, ['update']],
    ['archive_all', undefined, undefined, ['archive_all']],
  ])('%s of %j → %j', (action, before, after, changes) => {
    expect(describeSiteActivity(entry(action, before, after)).changes).toEqual(changes);
  });

  it('reads the entry, its actor by name', () => {
    expect(describeSiteActivity(entry('delete', { name: 'Outlet' }, {}))).toEqual({
      id: 'e1',
      siteId: 's1',
      action: 'delete',
      actor: 'Olivia Owner',
      at: '2026-09-21T09:10:00Z',
      changes: ['Deleted Outlet'],
    });
  });

  it('an entry without a diff still reads', () => {
    expect(describeSiteActivity({ id: 'e2', entity_id: 's1', action: 'create', actor_identity: 'u-2' }).changes).toEqual(['Created from template —']);
  });
});
