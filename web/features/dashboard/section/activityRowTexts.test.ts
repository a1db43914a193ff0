// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fixedT } from '../../../core/i18n/fixedT';
import { localeFor } from '../../../core/i18n/moduleLanguage';
import type { ActivityLogEntry } from '../model/ActivityLogEntry';
import { toActivityRow } from '../rules/toActivityRow';
import { activityRowTexts } from './activityRowTexts';

// Vitest runs in UTC; "now" is 15 March 2026, 16:00.
const NOW = new Date('2026-03-15T16:00:00Z');

const logRow = (fields: Partial<ActivityLogEntry>) =>
  toActivityRow(
    { actor_name: 'Sam Staff', actor_identity: 'user-1', created_at: '2026-03-15T09:05:00Z', entity_type: 'Invoice', entity_id: 'inv-1', entity_label: 'INV-2026-0001', action: 'create', ...fields },
    NOW,
  );

const textsIn = (language: 'en' | 'es', row: ReturnType<typeof logRow>) => activityRowTexts(row, fixedT(language, 'dashboard'), localeFor(language), NOW);

describe('activityRowTexts', () => {
  it.each([
    ['Invoice', 'payment', 'Invoice payment', 'Pago de factura'],
    ['Customer', 'update', 'Customer updated', 'Actualización de cliente'],
    ['TenantInventory', 'created', 'Product created', 'Creación de producto'],
    ['Invoice', 'status_change', 'Invoice status changed', 'Cambio de estado de factura'],
    ['Waiver', 'void', 'Waiver voided', 'Anulación de exoneración'],
    ['Return', 'deleted', 'Return deleted', 'Eliminación de devolución'],
    ['SalesOrder', 'payment_reminder', 'Sales order payment reminder', 'Sales order: payment reminder'],
  ])('reads %s %s as "%s" and "%s"', (entity_type, action, english, spanish) => {
    const row = logRow({ entity_type, action });
    expect([textsIn('en', row).activity, textsIn('es', row).activity]).toEqual([english, spanish]);
  });

  it.each([
    ['today', '2026-03-15T09:05:00Z', '09:05 AM', /^09:05\sa\.\s?m\.$/],
    ['another day', '2026-03-14T21:40:00Z', 'Mar 14, 9:40 PM', /^14 mar,? 9:40\sp\.\s?m\.$/],
  ])('shows a time of %s in the language in force', (_name, created_at, english, spanish) => {
    const row = logRow({ created_at });
    expect(textsIn('en', row).time).toBe(english);
    expect(textsIn('es', row).time).toMatch(spanish);
  });

  it.each([
    ['a deleted user', { actor_name: null, actor_identity: '5eed0000-0000-4000-8000-0000000f0003' }, 'Unknown user', 'Usuario desconocido'],
    ['an API key', { actor_name: null, actor_identity: 'api-key-7' }, 'API key', 'Clave de API'],
    ['a person, as named', {}, 'Sam Staff', 'Sam Staff'],
  ])('names %s in the language in force', (_name, fields, english, spanish) => {
    const row = logRow(fields);
    expect([textsIn('en', row).user, textsIn('es', row).user]).toEqual([english, spanish]);
  });

  it('keeps the texts of a row a screen recorded, and a time the log could not read', () => {
    const recorded = { time: '10:42', activity: 'Recibida', reference: 'RMA-1', user: 'Sam', status: 'Completed' };
    expect(textsIn('es', recorded)).toEqual({ time: '10:42', activity: 'Recibida', user: 'Sam' });
    expect(textsIn('es', logRow({ created_at: 'soon' })).time).toBe('soon');
  });
});
