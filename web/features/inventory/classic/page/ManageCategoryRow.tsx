import { useEffect, useRef } from 'react';
import type { ClassicCategory } from '../api/ClassicCategory';
import { ProductCategoriesApi } from '../api/ProductCategoriesApi';
import { ProductImageUploader } from '../images/ProductImageUploader';
import { SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { isFallbackCategory } from './isFallbackCategory';
import type { ManageCategoriesState } from './useManageCategories';

interface ManageCategoryRowProps {
  category: ClassicCategory;
  state: ManageCategoriesState;
  onImageChanged: (category: ClassicCategory) => void;
}

export function ManageCategoryRow({ category, state, onImageChanged }: ManageCategoryRowProps) {
  const id = category.category_id;
  const renaming = state.renamingId === id;
  const saving = state.savingRenameId === id;
  const asking = state.confirmDeleteId === id;
  const deleting = state.deletingId === id;
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (renaming) field.current?.focus();
  }, [renaming]);

  return (
    <li className="flex flex-col gap-3 rounded-lg border border-slate-200 p-3">
      <div className="flex flex-wrap items-center gap-2">
        {renaming ? (
          <input
            ref={field}
            aria-label={`New name for ${category.name}`}
            value={state.renameText}
            onChange={(event) => state.setRenameText(event.target.value)}
            className="min-w-0 flex-1 rounded-md border border-slate-300 px-2 py-1 text-sm"
          />
        ) : (
          <span className="flex min-w-0 flex-1 items-center gap-2 font-medium text-slate-800">
            {category.name}
            {isFallbackCategory(category) && (
              <span className="rounded-full bg-slate-100 px-2 py-0.5 text-xs font-semibold text-slate-600">Fallback</span>
            )}
          </span>
        )}
        {renaming && (
          <>
            <button type="button" className={SMALL_BUTTON} disabled={saving} onClick={() => void state.saveRename(id)}>
              {saving ? 'Saving…' : 'Save'}
            </button>
            <button type="button" className={SMALL_BUTTON} disabled={saving} onClick={state.cancelRename}>
              Cancel
            </button>
          </>
        )}
        {asking && (
          <>
            <span className="text-sm text-red-700">Delete?</span>
            <button type="button" className={`${SMALL_BUTTON} text-red-600`} disabled={deleting} onClick={() => void state.confirmDelete(id)}>
              {deleting ? 'Deleting…' : 'Confirm'}
            </button>
            <button type="button" className={SMALL_BUTTON} disabled={deleting} onClick={state.cancelDelete}>
              Cancel
            </button>
          </>
        )}
        {!renaming && !asking && (
          <>
            <button type="button" className={SMALL_BUTTON} disabled={state.rowBusy} onClick={() => state.startRename(category)}>
              Rename
            </button>
            {!isFallbackCategory(category) && (
              <button type="button" className={`${SMALL_BUTTON} text-red-600`} disabled={state.rowBusy} onClick={() => state.askDelete(id)}>
                Delete
              </button>
            )}
          </>
        )}
      </div>
      <ProductImageUploader
        imageUrl={category.image_url}
        imageKey={category.image_key}
        alt={category.name}
        inputId={`category-image-${id}`}
        imageClassName="h-24 w-full object-cover"
        onUpload={({ blob }) => ProductCategoriesApi.uploadImage(id, { blob })}
        onRemove={() => ProductCategoriesApi.removeImage(id)}
        onSuccess={onImageChanged}
      />
    </li>
  );
}
