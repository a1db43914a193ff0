import { useEffect, useMemo, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { activeTotalsBy } from '../model/recordTotals';
import type { BookedTransactions } from '../transactions/useBookedTransactions';
import type { BookKind } from './bookKind';
import { isConflict } from './isConflict';

const NAME_REQUIRED = 'Name is required';

/**
 * The records with their live totals over the page's transactions, the add row, the one row edited in place and
 * the delete awaiting confirmation.
 */
export function useBookTab<Row, Draft extends { name: string }>(kind: BookKind<Row, Draft>, booked: BookedTransactions) {
  const [records, setRecords] = useState<Row[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [reloads, setReloads] = useState(0);
  const [addDraft, setAddDraft] = useState<Draft>(kind.emptyDraft);
  const [addError, setAddError] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const [editing, setEditing] = useState<{ id: string; draft: Draft; error: string | null } | null>(null);
  const [deleting, setDeleting] = useState<Row | null>(null);
  const [deleteBusy, setDeleteBusy] = useState(false);

  const { need } = booked;
  useEffect(need, [need]);

  useEffect(() => {
    let current = true;
    setLoading(true);
    kind
      .load()
      .then((rows) => current && setRecords(rows))
      .catch((failure: unknown) => current && setError(errorText(failure, kind.texts.loadFailed)))
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [kind, reloads]);

  const totals = useMemo(() => activeTotalsBy(booked.transactions, kind.keyOfTransaction), [booked.transactions, kind]);
  // A change of a record may change its transactions too (a category's deletion moves them).
  const reload = () => {
    setReloads((count) => count + 1);
    booked.reload();
  };

  const add = async () => {
    setAddError(null);
    if (!addDraft.name.trim()) {
      setAddError(NAME_REQUIRED);
      return;
    }
    setError(null);
    setAdding(true);
    try {
      await kind.create(addDraft);
      setAddDraft((draft) => ({ ...draft, name: '' }));
      reload();
    } catch (failure) {
      if (isConflict(failure)) setAddError(kind.texts.nameTaken);
      else setError(errorText(failure, kind.texts.createFailed));
    } finally {
      setAdding(false);
    }
  };

  const saveEdit = async (row: Row) => {
    if (!editing) return;
    if (!editing.draft.name.trim()) {
      setEditing({ ...editing, error: NAME_REQUIRED });
      return;
    }
    setError(null);
    setEditing({ ...editing, error: null });
    try {
      await kind.update(row, editing.draft);
      setEditing(null);
      reload();
    } catch (failure) {
      if (isConflict(failure)) setEditing((current) => current && { ...current, error: kind.texts.nameTaken });
      else setError(errorText(failure, kind.texts.updateFailed));
    }
  };

  const confirmDelete = async () => {
    if (!deleting) return;
    setError(null);
    setDeleteBusy(true);
    try {
      await kind.remove(deleting);
      reload();
    } catch (failure) {
      setError(kind.texts.deleteRefused && isConflict(failure) ? kind.texts.deleteRefused : errorText(failure, kind.texts.deleteFailed));
    } finally {
      setDeleteBusy(false);
      setDeleting(null);
    }
  };

  return {
    records,
    totals,
    loading: loading || booked.loading,
    error: error ?? (booked.failure ? errorText(booked.failure.reason, kind.texts.loadFailed) : null),
    addDraft,
    setAddDraft,
    addError,
    adding,
    add,
    editing,
    startEdit: (row: Row) => setEditing({ id: kind.idOf(row), draft: kind.draftOf(row), error: null }),
    changeEdit: (draft: Draft) => setEditing((current) => current && { ...current, draft }),
    cancelEdit: () => setEditing(null),
    saveEdit,
    deleting,
    deleteBusy,
    askDelete: setDeleting,
    cancelDelete: () => setDeleting(null),
    confirmDelete,
  };
}

export type BookTab<Row, Draft extends { name: string }> = ReturnType<typeof useBookTab<Row, Draft>>;
