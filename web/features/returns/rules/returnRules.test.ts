// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { translate } from '../../../core/i18n/translate';
import { DEFAULT_RETURN_FILTERS, type ReturnFilters } from '../model/ReturnFilters';
import type { ReturnStatus } from '../model/ReturnRecord';
import { aReturn } from '../testing/aReturn';
import { exchangeBalance } from './exchangeBalance';
import { filterReturns } from './filterReturns';
import { AWAITING_INSPECTION_STAGE, returnMetrics } from './returnMetrics';
import { returnStage } from './returnStage';
import { returnStageCounts } from './returnStageCounts';
import { canDeleteReturn, canHoldReturn, canMoveReturn, returnTransitions } from './returnTransitions';
import { exchangeDifference, returnValue } from './returnValue';

describe('the return state machine', () => {
  it.each<[ReturnStatus, string[], string[], (string | undefined)[]]>([
    ['Received', ['Pending inspection'], ['Start inspection'], [undefined]],
    ['Pending inspection', ['Restock candidate', 'Needs repair', 'Damaged'], ['Approve for restock', 'Needs repair', 'Mark damaged'], [undefined, undefined, undefined]],
    ['Restock candidate', ['Complete'], ['Complete & restock'], ['Restocked']],
    ['Needs repair', ['Complete'], ['Send to Repair'], ['Sent to repair']],
    ['Damaged', ['Complete'], ['Write off & complete'], ['Written off']],
    ['On hold', ['Pending inspection'], ['Resume inspection'], [undefined]],
    ['Complete', [], [], []],
  ])('%s offers %j', (status, targets, labels, outcomes) => {
    const steps = returnTransitions({ status });
    expect(steps.map((step) => step.to)).toEqual(targets);
    expect(steps.map((step) => step.label)).toEqual(labels);
    expect(steps.map((step) => step.outcome)).toEqual(outcomes);
  });

  it.each<[ReturnStatus, boolean, boolean]>([
    ['Received', true, true],
    ['Pending inspection', true, false],
    ['Restock candidate', true, false],
    ['Needs repair', true, false],
    ['Damaged', true, false],
    ['On hold', false, false],
    ['Complete', false, false],
  ])('%s: hold %s, delete %s', (status, hold, remove) => {
    expect(canHoldReturn({ status })).toBe(hold);
    expect(canDeleteReturn({ status })).toBe(remove);
    expect(canMoveReturn({ status }, 'On hold')).toBe(hold);
  });

  it.each<[ReturnStatus, ReturnStatus, boolean]>([
    ['Received', 'Complete', false],
    ['Pending inspection', 'Complete', false],
    ['Received', 'Restock candidate', false],
    ['Restock candidate', 'Complete', true],
    ['On hold', 'Pending inspection', true],
    ['On hold', 'Restock candidate', false],
    ['Complete', 'Pending inspection', false],
    ['Complete', 'Complete', false],
  ])('%s → %s allowed: %s', (from, to, allowed) => {
    expect(canMoveReturn({ status: from }, to)).toBe(allowed);
  });

  it.each<[ReturnStatus, string]>([
    ['Received', 'Received'],
    ['Pending inspection', 'Inspection'],
    ['Restock candidate', 'Decision'],
    ['Needs repair', 'Decision'],
    ['Damaged', 'Decision'],
    ['On hold', 'On hold'],
    ['Complete', 'Completed'],
  ])('%s is in stage %s', (status, stage) => {
    expect(returnStage(status)).toBe(stage);
  });

  describe('in Spanish', () => {
    beforeEach(() => setModuleLanguage('es'));
    afterEach(() => setModuleLanguage('en'));
    it('labels the steps in the language of the moment', () => {
      expect(returnTransitions({ status: 'On hold' })[0].label).toBe('Reanudar inspección');
    });
  });
});

describe('values and exchange balance', () => {
  it.each([
    ['worth more', { replacementQuantity: 1, replacementUnitPrice: 80 }, 30],
    ['worth less', { replacementQuantity: 1, replacementUnitPrice: 20 }, -30],
    ['without replacement price', { replacementQuantity: 1, replacementUnitPrice: null }, -50],
    ['without replacement', {}, -50],
  ])('replacement %s', (_case, fields, expected) => {
    const record = aReturn({ unitPrice: 50, returnedQuantity: 1, ...fields });
    expect(returnValue(record)).toBe(50);
    expect(exchangeDifference(record)).toBeCloseTo(expected, 10);
  });

  it.each([
    [3 * 0.1 - 0.3, 'even'],
    [0.004, 'even'],
    [-0.004, 'even'],
    [0.006, 'customerPays'],
    [-0.006, 'lower'],
  ])('a difference of %s is %s', (difference, expected) => {
    expect(exchangeBalance(difference)).toBe(expected);
  });
});

describe('returnMetrics', () => {
  // Local time: the month starts at local midnight of the 1st.
  const now = new Date(2026, 2, 15, 12, 0, 0);
  const justBefore = new Date(2026, 2, 1, 0, 0, 0, 0).getTime() - 1;
  const returns = [
    aReturn({ id: 'a', status: 'Received', createdAt: new Date(2026, 2, 1, 0, 0, 0).toISOString(), unitPrice: 10, returnedQuantity: 2 }),
    aReturn({ id: 'b', status: 'Pending inspection', resolution: 'Refund', refundAmount: null, unitPrice: 30, createdAt: new Date(2026, 2, 3).toISOString() }),
    aReturn({ id: 'c', status: 'On hold', resolution: 'Refund', refundAmount: 12.5, unitPrice: 30, createdAt: new Date(2026, 2, 4).toISOString() }),
    aReturn({ id: 'd', status: 'Complete', resolution: 'Exchange', unitPrice: 40, createdAt: new Date(2026, 2, 5).toISOString() }),
    aReturn({ id: 'e', status: 'Received', unitPrice: 99, createdAt: new Date(justBefore).toISOString() }),
  ];

  it('counts open and awaiting over all, the month from local midnight of the 1st', () => {
    expect(returnMetrics(returns, now)).toEqual({
      open: 4,
      awaitingInspection: 1,
      monthCount: 4,
      monthValue: 20 + 30 + 30 + 40,
      monthCredit: 20,
      monthRefunded: 30 + 12.5,
      monthExchanges: 1,
    });
  });
});

describe('the Awaiting inspection card and the tab it opens', () => {
  it.each([
    ['two received and one on the bench', ['Received', 'Received', 'Pending inspection'], 1],
    ['only received returns', ['Received', 'Received'], 0],
    ['every stage once', ['Received', 'Pending inspection', 'Needs repair', 'On hold', 'Complete'], 1],
  ] as const)('%s: the card and the tab count %s', (_name, statuses, count) => {
    const returns = statuses.map((status, index) => aReturn({ id: `r-${index}`, status }));
    expect(returnMetrics(returns).awaitingInspection).toBe(count);
    expect(returnStageCounts(returns)[AWAITING_INSPECTION_STAGE]).toBe(count);
  });
});

describe('the Returned this month detail in Spanish', () => {
  it.each([
    [1, 1, '1 devolución · 1 con cambio'],
    [1, 0, '1 devolución · 0 con cambio'],
    [3, 1, '3 devoluciones · 1 con cambio'],
    [3, 2, '3 devoluciones · 2 con cambio'],
  ])('%s returns, %s exchanged: %s', (count, exchanges, text) => {
    setModuleLanguage('es');
    try {
      expect(translate('returns', 'page.metrics.returnedMonthDetail', { count, exchanges })).toBe(text);
    } finally {
      setModuleLanguage('en');
    }
  });
});

describe('filterReturns and returnStageCounts', () => {
  const returns = [
    aReturn({ id: 'old', number: 'RMA-2026-0001', createdAt: '2026-03-01T10:00:00.000Z', unitPrice: 10, status: 'Received' }),
    aReturn({ id: 'big', number: 'RMA-2026-0002', createdAt: '2026-03-02T10:00:00.000Z', unitPrice: 90, resolution: 'Exchange', status: 'Damaged' }),
    aReturn({ id: 'new', number: 'RMA-2026-0003', createdAt: '2026-03-03T10:00:00.000Z', unitPrice: 40, reason: 'Wrong item', customerName: 'Harbor Cafe', status: 'Complete' }),
    aReturn({ id: 'tie', number: 'RMA-2026-0004', createdAt: '2026-03-02T10:00:00.000Z', unitPrice: 90, productId: 'SKU-77', status: 'On hold' }),
  ];
  const ids = (filters: Partial<ReturnFilters>) => filterReturns(returns, { ...DEFAULT_RETURN_FILTERS, ...filters }).map((record) => record.id);

  it.each<[string, Partial<ReturnFilters>, string[]]>([
    ['newest first by default, ties in input order', {}, ['new', 'big', 'tie', 'old']],
    ['oldest first', { sort: 'oldest' }, ['old', 'big', 'tie', 'new']],
    ['highest value, ties in input order', { sort: 'value' }, ['big', 'tie', 'new', 'old']],
    ['by resolution', { resolution: 'Exchange' }, ['big']],
    ['by reason', { reason: 'Wrong item' }, ['new']],
    ['a query of spaces keeps all', { query: '   ' }, ['new', 'big', 'tie', 'old']],
    ['query on customer, any case, trimmed', { query: '  harbor ' }, ['new']],
    ['query on product id', { query: 'sku-77' }, ['tie']],
    ['query on number', { query: '0002' }, ['big']],
    ['the stage is not applied', { stage: 'Received' }, ['new', 'big', 'tie', 'old']],
  ])('%s', (_case, filters, expected) => {
    expect(ids(filters)).toEqual(expected);
  });

  it('counts every stage, zero ones included', () => {
    expect(returnStageCounts(returns)).toEqual({ All: 4, Received: 1, Inspection: 0, Decision: 1, 'On hold': 1, Completed: 1 });
  });
});
