import { useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { createTransitLocation } from '../api/createTransitLocation';
import { deleteTransitLocation } from '../api/deleteTransitLocation';
import { renameTransitLocation } from '../api/renameTransitLocation';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import type { PageToasts } from '../../../../core/classic/PageToasts';

const BLANK_NAME = 'Enter a location name.';

/** Creating, renaming and deleting locations; every success reloads the page. */
export function useLocationActions(toasts: PageToasts, reload: () => Promise<void>) {
  const [newName, setNewName] = useState('');
  const [creating, setCreating] = useState(false);
  const [renamingId, setRenamingId] = useState<string | null>(null);
  const [renameText, setRenameText] = useState('');
  const [renaming, setRenaming] = useState(false);
  const [pendingDelete, setPendingDelete] = useState<ClassicTransitLocation | null>(null);
  const [deleting, setDeleting] = useState(false);

  const create = async () => {
    const name = newName.trim();
    if (!name) return toasts.showError(BLANK_NAME);
    setCreating(true);
    try {
      await createTransitLocation({ name });
      toasts.showSuccess(`Created transit location "${name}".`);
      setNewName('');
      void reload();
    } catch (failure) {
      toasts.showError(errorText(failure, 'Failed to create transit location.'));
    } finally {
      setCreating(false);
    }
  };

  const startRename = (location: ClassicTransitLocation) => {
    setRenamingId(location.location_id);
    setRenameText(location.name);
  };
  const cancelRename = () => setRenamingId(null);

  const saveRename = async () => {
    const name = renameText.trim();
    if (!renamingId) return;
    if (!name) return toasts.showError(BLANK_NAME);
    setRenaming(true);
    try {
      await renameTransitLocation(renamingId, { name });
      toasts.showSuccess(`Renamed transit location to "${name}".`);
      setRenamingId(null);
      void reload();
    } catch (failure) {
      toasts.showError(errorText(failure, 'Failed to rename transit location.'));
    } finally {
      setRenaming(false);
    }
  };

  const confirmDelete = async () => {
    if (!pendingDelete) return;
    setDeleting(true);
    try {
      await deleteTransitLocation(pendingDelete.location_id);
      toasts.showSuccess(`Deleted transit location "${pendingDelete.name}".`);
      void reload();
    } catch (failure) {
      toasts.showError(errorText(failure, 'Failed to delete transit location.'));
    } finally {
      setDeleting(false);
      setPendingDelete(null);
    }
  };

  return {
    newName,
    setNewName,
    creating,
    create,
    renamingId,
    renameText,
    setRenameText,
    renaming,
    startRename,
    cancelRename,
    saveRename,
    pendingDelete,
    askDelete: setPendingDelete,
    cancelDelete: () => setPendingDelete(null),
    deleting,
    confirmDelete,
  };
}
