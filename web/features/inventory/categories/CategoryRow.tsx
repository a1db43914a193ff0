import { Check, Pencil, Trash2 } from 'lucide-react';
import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { ProductCategory } from '../model/ProductCategory';

export interface CategoryRowProps {
  category: ProductCategory;
  renaming: boolean;
  renameText: string;
  renameForm: FormState<string>;
  onRenameText: (text: string) => void;
  onStartRename: () => void;
  onSave: () => void;
  onDelete: () => void;
}

export function CategoryRow(props: CategoryRowProps) {
  const { category, renaming, renameForm } = props;
  const { t } = useT('inventory');
  const count = category.productCount ?? 0;
  const renameLabel = t('categories.rename', { name: category.name });
  return (
    <div className="inventory-category-row">
      <div>
        {renaming ? (
          <form
            noValidate
            onSubmit={(event) => {
              event.preventDefault();
              props.onSave();
            }}
          >
            <input
              value={props.renameText}
              aria-label={renameLabel}
              autoFocus
              onChange={(event) => props.onRenameText(event.target.value)}
              {...renameForm.field('renameCategory')}
            />
            <FieldError form={renameForm} name="renameCategory" />
          </form>
        ) : (
          <strong>{category.name}</strong>
        )}
        <small>{t('categories.products', { count })}</small>
      </div>
      <div className="inventory-category-buttons">
        {renaming ? (
          <button type="button" className="button button--secondary" onClick={props.onSave}>
            <Check size={15} aria-hidden="true" />
            {t('categories.save')}
          </button>
        ) : (
          <button type="button" className="icon-button" aria-label={renameLabel} onClick={props.onStartRename}>
            <Pencil size={15} aria-hidden="true" />
          </button>
        )}
        {/* A category in use looks faint but stays operable: pressing it says why it cannot go. */}
        <button
          type="button"
          className={count > 0 ? 'icon-button inventory-category-in-use' : 'icon-button'}
          aria-label={t('categories.delete', { name: category.name })}
          title={count > 0 ? t('categories.inUse') : t('categories.deleteTitle')}
          onClick={props.onDelete}
        >
          <Trash2 size={15} aria-hidden="true" />
        </button>
      </div>
    </div>
  );
}
