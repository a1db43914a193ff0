// @vitest-environment node
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { classicGet, classicPost } from '../../../../core/classic/classicMethods';
import { classicAuditRequests } from './classicAuditRequests';

vi.mock('../../../../core/classic/classicMethods', () => ({ classicGet: vi.fn(async () => ({})), classicPost: vi.fn(async () => ({})) }));

const unit = { store_serial: 'SN-9', sku: 'S', product_name: 'P', category: 'C', price: 1, classification: 'unaccounted', marked_missing: false, scanned_at: null, scanned_by: null, marked_at: null, marked_by: null };

beforeEach(() => vi.clearAllMocks());

describe('the older audit requests', () => {
  it.each([
    ['the first history page', () => classicAuditRequests.history(null), ['/api/v1/audits', { limit: 50 }]],
    ['a later history page', () => classicAuditRequests.history('c2'), ['/api/v1/audits', { limit: 50, last_evaluated_key: 'c2' }]],
    ['one audit', () => classicAuditRequests.detail('a1'), ['/api/v1/audits/a1']],
  ])('GET %s', async (_, send, expected) => {
    await send();
    expect(vi.mocked(classicGet).mock.calls[0]).toEqual(expected);
  });

  it.each([
    ['a category audit, trimmed', () => classicAuditRequests.start('category', '  Meters '), ['/api/v1/audits', { scope: 'category', category: 'Meters' }]],
    ['an audit of all products', () => classicAuditRequests.start('all', 'left over'), ['/api/v1/audits', { scope: 'all', category: null }]],
    ['a scan as typed', () => classicAuditRequests.submitScan('a1', ' SN-1'), ['/api/v1/audits/a1/submit-scan', { code: ' SN-1' }]],
    ['a mark by unit id', () => classicAuditRequests.markMissing('a1', { ...unit, expected_unit_id: 'u-7' }), ['/api/v1/audits/a1/mark-missing', { expected_unit_id: 'u-7' }]],
    ['a mark by serial without a unit id', () => classicAuditRequests.markMissing('a1', unit), ['/api/v1/audits/a1/mark-missing', { expected_unit_id: 'SN-9' }]],
    ['a completion without a body', () => classicAuditRequests.close('a1', 'complete'), ['/api/v1/audits/a1/complete']],
    ['a cancel without a body', () => classicAuditRequests.close('a1', 'cancel'), ['/api/v1/audits/a1/cancel']],
  ])('POST %s', async (_, send, expected) => {
    await send();
    expect(vi.mocked(classicPost).mock.calls[0]).toEqual(expected);
  });
});
