import { ACCOUNTING_EN } from '../../../core/i18n/dictionaries/en/accounting';
import type { ErrorVocabulary, WireErrorCase } from '../../../core/service/serviceErrorOf';
import { AccountingError, type AccountingErrorCode } from './AccountingError';

// The service names the text of each refusal by its key in these dictionaries; only keys they hold are read.
const KNOWN_REASONS = new Set(
  (['validation', 'serviceErrors'] as const).flatMap((group) => Object.keys(ACCOUNTING_EN[group]).map((key) => `${group}.${key}`)),
);

const reasonOf = (details: Record<string, unknown>): string | undefined =>
  typeof details.reason === 'string' && KNOWN_REASONS.has(details.reason) ? details.reason : undefined;

const valuesOf = (details: Record<string, unknown>): Record<string, string | number> => ({
  ...(typeof details.number === 'number' ? { number: details.number } : {}),
  ...(typeof details.name === 'string' ? { name: details.name } : {}),
});

const byReason = (code: AccountingErrorCode | undefined, fallback: string): WireErrorCase<AccountingErrorCode> => ({
  code,
  key: (details) => reasonOf(details) ?? fallback,
  values: valuesOf,
});

/** How the ledger service's failures read: each refusal by the text it names, in the language shown. */
export const accountingErrorVocabulary: ErrorVocabulary<AccountingErrorCode> = {
  namespace: 'accounting',
  create: (code, text, details) => new AccountingError(code, text, details),
  unreachableKey: 'serviceErrors.unreachable',
  byWireCode: {
    closed_period: byReason('PERIOD_CLOSED', 'validation.closedPeriod'),
    illegal_transition: byReason('INVALID_TRANSITION', 'serviceErrors.notPossible'),
    concurrency_conflict: { code: 'CONFLICT', key: 'serviceErrors.changed' },
    validation_error: byReason(undefined, 'serviceErrors.refused'),
    not_found: byReason(undefined, 'serviceErrors.notFound'),
  },
};
