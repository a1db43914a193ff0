// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { ActivityLogEntry } from '../model/ActivityLogEntry';
import { toActivityRow } from './toActivityRow';

// Vitest runs in UTC; "now" is 15 March 2026, 16:00.
const NOW = new Date('2026-03-15T16:00:00Z');
const UUID = '5EED0000-0000-4000-8000-0000000F0003';

const entry = (fields: Partial<ActivityLogEntry>): ActivityLogEntry => ({
  actor_name: 'Sam Staff',
  actor_identity: 'user-1',
  created_at: '2026-03-15T09:05:00Z',
  entity_type: 'Invoice',
  entity_id: 'inv-1',
  entity_label: 'INV-2026-0001',
  action: 'create',
  ...fields,
});

afterEach(() => setModuleLanguage('en'));

describe('toActivityRow', () => {
  it.each([
    ['a named actor', { actor_identity: 'api-key-1' }, 'Sam Staff'],
    ['a deleted user, by id alone', { actor_name: null, actor_identity: UUID }, 'Unknown user'],
    ['an API key', { actor_name: null, actor_identity: 'API-Key-harbor' }, 'API key'],
    ['an API key without a hyphen', { actor_name: null, actor_identity: 'apikey_7' }, 'API key'],
    ['another identity, as it is', { actor_name: null, actor_identity: 'import-bot' }, 'import-bot'],
  ])('names %s', (_name, fields, user) => {
    expect(toActivityRow(entry(fields), NOW).user).toBe(user);
  });

  it.each([
    ['TenantInventory', 'create', 'Product created'],
    ['ProductCategory', 'update', 'Category updated'],
    ['ApiKey', 'deleted', 'API key deleted'],
    ['SalesOrder', 'status_change', 'Sales order status changed'],
    ['sales_order', 'sign', 'Sales order signed'],
    ['Waiver', 'void', 'Waiver voided'],
    ['Invoice', 'send', 'Invoice sent'],
    ['Invoice', 'payment_reminder', 'Invoice payment reminder'],
  ])('%s %s reads "%s"', (entity_type, action, activity) => {
    expect(toActivityRow(entry({ entity_type, action }), NOW).activity).toBe(activity);
  });

  it.each([
    ['the label', { entity_label: 'QMH-1042' }, 'QMH-1042'],
    ['a UUID without a label, shortened', { entity_label: null, entity_id: UUID }, '#5EED0000'],
    ['another id without a label', { entity_label: null, entity_id: 'cust-9' }, 'cust-9'],
  ])('references %s', (_name, fields, reference) => {
    expect(toActivityRow(entry(fields), NOW).reference).toBe(reference);
  });

  it.each([
    ['today, a two-digit clock time', '2026-03-15T09:05:00Z', '09:05 AM'],
    ['today, without a zone read as UTC', '2026-03-15 09:05:00', '09:05 AM'],
    ['yesterday, with the day', '2026-03-14T21:40:00Z', 'Mar 14, 9:40 PM'],
    ['an offset', '2026-03-14T17:40:00-04:00', 'Mar 14, 9:40 PM'],
    ['not a date, as sent', 'soon', 'soon'],
  ])('shows %s in US English under Spanish', (_name, created_at, time) => {
    setModuleLanguage('es');
    expect(toActivityRow(entry({ created_at }), NOW).time).toBe(time);
  });

  it('keeps the entity and marks the entry completed', () => {
    expect(toActivityRow(entry({}), NOW)).toMatchObject({ status: 'Completed', entityType: 'Invoice', entityId: 'inv-1' });
  });
});
