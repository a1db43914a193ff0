import { PackagePlus } from 'lucide-react';
import { useState } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useConfirm } from '../../../core/ui/useConfirm';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import type { ProductCategory } from '../model/ProductCategory';
import { CategoryRow } from './CategoryRow';
import { validateCategoryName } from './validateCategoryName';
import { DialogHeader } from '../../../core/section/DialogHeader';

export interface CategoryManagerProps {
  categories: readonly ProductCategory[];
  onClose: () => void;
  onCreate: (name: string) => Promise<unknown>;
  onRename: (oldName: string, newName: string) => Promise<void>;
  onDelete: (name: string) => Promise<void>;
}

export function CategoryManager({ categories, onClose, onCreate, onRename, onDelete }: CategoryManagerProps) {
  const { t } = useT('inventory');
  const confirm = useConfirm();

  const [newName, setNewName] = useState('');
  const [renaming, setRenaming] = useState<string | null>(null);
  const [renameText, setRenameText] = useState('');
  const [actionError, setActionError] = useState('');

  const names = categories.map((category) => category.name);
  const createForm = useForm(
    (text: string) => validateCategoryName('newCategory', text, names, t('categories.errors.exists')),
    newName,
  );
  const renameForm = useForm(
    (text: string) =>
      validateCategoryName(
        'renameCategory',
        text,
        names.filter((name) => name !== renaming),
        t('categories.errors.taken'),
      ),
    renameText,
  );

  const run = async (action: () => Promise<unknown>): Promise<boolean> => {
    setActionError('');
    try {
      await action();
      return true;
    } catch (failure) {
      setActionError(failure instanceof Error && failure.message ? failure.message : t('categories.errors.update'));
      return false;
    }
  };

  const create = async () => {
    if (!createForm.check()) return;
    if (await run(() => onCreate(newName.trim()))) {
      setNewName('');
      createForm.reset();
    }
  };

  const startRename = (category: ProductCategory) => {
    setRenaming(category.name);
    setRenameText(category.name);
    renameForm.reset();
  };

  const saveRename = async () => {
    if (renaming === null || !renameForm.check()) return;
    if (await run(() => onRename(renaming, renameText.trim()))) {
      setRenaming(null);
      renameForm.reset();
    }
  };

  const remove = async (category: ProductCategory) => {
    const count = category.productCount ?? 0;
    if (count > 0) {
      setActionError(t('categories.errors.used', { name: category.name, count }));
      return;
    }
    const yes = await confirm({
      tone: 'danger',
      title: t('categories.confirmDelete.title', { name: category.name }),
      message: t('categories.confirmDelete.message'),
      confirmLabel: t('categories.confirmDelete.confirm'),
    });
    if (yes) await run(() => onDelete(category.name));
  };

  const errorCount = createForm.count + renameForm.count;

  return (
    <ModalDialog
      overlayClassName="inventory-category-overlay"
      className="inventory-category-manager"
      labelledBy="category-manager-title"
      onDismiss={onClose}
    >
      <DialogHeader
        titleId="category-manager-title"
        title={t('categories.title')}
        eyebrow={<small>{t('categories.eyebrow')}</small>}
        close={{ label: t('categories.close'), className: 'icon-button', onClose }}
      />
      <form
        className="inventory-category-create"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void create();
        }}
      >
        <input
          value={newName}
          aria-label={t('categories.nameLabel')}
          placeholder={t('categories.placeholder')}
          onChange={(event) => setNewName(event.target.value)}
          {...createForm.field('newCategory')}
        />
        <button type="submit" className="button button--primary">
          <PackagePlus size={16} aria-hidden="true" />
          {t('categories.create')}
        </button>
        <FieldError form={createForm} name="newCategory" />
      </form>
      {errorCount > 0 && (
        <div className="inventory-category-summary">
          <FormErrorSummary form={{ ...createForm, count: errorCount }} />
        </div>
      )}
      <p className="inventory-category-error" role="alert">
        {actionError}
      </p>
      <div className="inventory-category-list">
        {categories.map((category) => (
          <CategoryRow
            key={category.id}
            category={category}
            renaming={renaming === category.name}
            renameText={renameText}
            renameForm={renameForm}
            onRenameText={setRenameText}
            onStartRename={() => startRename(category)}
            onSave={() => void saveRename()}
            onDelete={() => void remove(category)}
          />
        ))}
      </div>
    </ModalDialog>
  );
}
