import type { ReactNode } from 'react';
import { totalOf } from '../model/recordTotals';
import type { BookKind } from './bookKind';
import { BookEditRow, BookRow } from './BookRow';
import type { BookTab } from './useBookTab';

interface BookListProps<Row extends { is_default: boolean }, Draft extends { name: string }> {
  kind: BookKind<Row, Draft>;
  tab: BookTab<Row, Draft>;
  rows: readonly Row[];
  noun: string;
  emptyText: string;
  onRecord?: (row: Row) => void;
  /** The edit row's fields beside the name. */
  editFields?: (draft: Draft, change: (draft: Draft) => void) => ReactNode;
}

export function BookList<Row extends { is_default: boolean }, Draft extends { name: string }>({ kind, tab, rows, noun, emptyText, onRecord, editFields }: BookListProps<Row, Draft>) {
  if (rows.length === 0) return <p className="py-3 text-sm text-slate-500">{emptyText}</p>;
  return (
    <ul className="divide-y divide-slate-100">
      {rows.map((row) => {
        const id = kind.idOf(row);
        const name = kind.nameOf(row);
        const editing = tab.editing?.id === id ? tab.editing : null;
        if (editing)
          return (
            <BookEditRow
              key={id}
              noun={noun}
              name={editing.draft.name}
              onName={(value) => tab.changeEdit({ ...editing.draft, name: value })}
              error={editing.error}
              onSave={() => void tab.saveEdit(row)}
              onCancel={tab.cancelEdit}
            >
              {editFields?.(editing.draft, tab.changeEdit)}
            </BookEditRow>
          );
        return (
          <BookRow
            key={id}
            noun={noun}
            name={name}
            isDefault={row.is_default}
            total={totalOf(tab.totals, id)}
            onRecord={onRecord && (() => onRecord(row))}
            onEdit={() => tab.startEdit(row)}
            onDelete={() => tab.askDelete(row)}
          />
        );
      })}
    </ul>
  );
}
