// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { auditDialog, type AuditDialog } from './auditDialog';

const count = auditDialog.count('C1');

describe('auditDialog', () => {
  it.each<[string, AuditDialog, AuditDialog['kind'], AuditDialog]>([
    ['closing the open count closes it', count, 'count', auditDialog.none],
    ['a store change closes a count but not the start dialog', { kind: 'start' }, 'count', { kind: 'start' }],
    ['closing the list closes it', { kind: 'all' }, 'all', auditDialog.none],
    ['closing the start dialog leaves a count opened since', count, 'start', count],
  ])('%s', (_, dialog, kind, expected) => expect(auditDialog.close(dialog, kind)).toEqual(expected));

  it.each<[AuditDialog, string | null]>([
    [count, 'C1'],
    [{ kind: 'all' }, null],
    [auditDialog.none, null],
  ])('%j shows the count %s', (dialog, id) => expect(auditDialog.countId(dialog)).toBe(id));
});
