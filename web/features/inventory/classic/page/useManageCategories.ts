import { useState } from 'react';
import type { ClassicCategory } from '../api/ClassicCategory';
import { ProductCategoriesApi } from '../api/ProductCategoriesApi';
import { errorText } from '../../../../core/classic/errorText';

const NAME_REQUIRED = 'Category name is required';

/** The state of Manage Categories: one add field, one row in rename, one row asking before a delete. */
export function useManageCategories(loadCategories: () => Promise<void>) {
  const [open, setOpen] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [newName, setNewName] = useState('');
  const [creating, setCreating] = useState(false);
  const [renamingId, setRenamingId] = useState<string | null>(null);
  const [renameText, setRenameText] = useState('');
  const [savingRenameId, setSavingRenameId] = useState<string | null>(null);
  const [confirmDeleteId, setConfirmDeleteId] = useState<string | null>(null);
  const [deletingId, setDeletingId] = useState<string | null>(null);

  const clear = () => {
    setError(null);
    setRenamingId(null);
    setRenameText('');
    setConfirmDeleteId(null);
    setNewName('');
  };
  const rowBusy = savingRenameId !== null || deletingId !== null;

  return {
    open,
    error,
    newName,
    setNewName,
    creating,
    renamingId,
    renameText,
    setRenameText,
    savingRenameId,
    confirmDeleteId,
    deletingId,
    rowBusy,
    openDialog: () => {
      clear();
      setOpen(true);
    },
    closeDialog: () => {
      if (rowBusy || creating) return;
      clear();
      setOpen(false);
    },
    async add() {
      const name = newName.trim();
      if (!name) return setError(NAME_REQUIRED);
      setCreating(true);
      setError(null);
      try {
        await ProductCategoriesApi.create({ name });
        await loadCategories();
        setNewName('');
      } catch (failure) {
        setError(errorText(failure, 'Failed to create category'));
      }
      setCreating(false);
    },
    startRename(category: ClassicCategory) {
      setRenamingId(category.category_id);
      setRenameText(category.name);
      setError(null);
      setConfirmDeleteId(null);
    },
    cancelRename() {
      setRenamingId(null);
      setError(null);
    },
    async saveRename(id: string) {
      const name = renameText.trim();
      if (!name) return setError(NAME_REQUIRED);
      setSavingRenameId(id);
      try {
        await ProductCategoriesApi.update(id, { name });
        await loadCategories();
        setRenamingId(null);
      } catch (failure) {
        setError(errorText(failure, 'Failed to rename category'));
      }
      setSavingRenameId(null);
    },
    askDelete: (id: string) => setConfirmDeleteId(id),
    cancelDelete: () => setConfirmDeleteId(null),
    async confirmDelete(id: string) {
      setDeletingId(id);
      try {
        await ProductCategoriesApi.delete(id);
        await loadCategories();
        setConfirmDeleteId(null);
      } catch (failure) {
        setError(errorText(failure, 'Failed to delete category'));
      }
      setDeletingId(null);
    },
  };
}

export type ManageCategoriesState = ReturnType<typeof useManageCategories>;
