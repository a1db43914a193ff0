import { useState } from 'react';
import type { ClassicCategory } from '../api/ClassicCategory';
import { ProductCategoriesApi } from '../api/ProductCategoriesApi';
import { SECONDARY_BUTTON, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { errorText } from '../../../../core/classic/errorText';
import { categoryOptions, NEW_CATEGORY_VALUE, shownCategory } from './categoryChoice';
import { EditorField, inputClass } from './EditorField';

interface CategoryChoiceProps {
  category: string;
  onCategory: (name: string) => void;
  categories: ClassicCategory[];
  loading: boolean;
  loadError: string | null;
  error?: string;
  onCreated: (category: ClassicCategory) => void;
}

/** The category select with its "+ New category…" panel; a created category is added without reloading. */
export function CategoryChoice({ category, onCategory, categories, loading, loadError, error, onCreated }: CategoryChoiceProps) {
  const [panelOpen, setPanelOpen] = useState(false);
  const [name, setName] = useState('');
  const [adding, setAdding] = useState(false);
  const [panelError, setPanelError] = useState<string | null>(null);
  const shown = shownCategory(category, categories);

  const closePanel = () => {
    setPanelOpen(false);
    setName('');
    setPanelError(null);
  };

  const addCategoryInline = async () => {
    const trimmed = name.trim();
    if (!trimmed) {
      setPanelError('Category name is required');
      return;
    }
    setAdding(true);
    setPanelError(null);
    try {
      const created = await ProductCategoriesApi.create({ name: trimmed });
      onCreated(created);
      onCategory(created.name);
      closePanel();
    } catch (failure) {
      setPanelError(errorText(failure, 'Failed to create category'));
    }
    setAdding(false);
  };

  const notes = (
    <>
      {loading && <p className="text-xs text-slate-500">Loading categories…</p>}
      {loadError && <p className="text-xs text-red-600">Categories could not be loaded. Saving is disabled until categories load.</p>}
    </>
  );
  return (
    <div className="flex flex-col gap-2">
      <EditorField id="product-category" label="Category" required error={error} notes={notes}>
        <select
          id="product-category"
          value={shown}
          disabled={loading || loadError !== null}
          onChange={(event) => {
            if (event.target.value !== NEW_CATEGORY_VALUE) onCategory(event.target.value);
            else {
              setPanelOpen(true);
              setPanelError(null);
            }
          }}
          className={inputClass(error)}
        >
          <option value="">Select a category…</option>
          {categoryOptions(shown, categories).map((option) => (
            <option key={option} value={option}>
              {option}
            </option>
          ))}
          <option value={NEW_CATEGORY_VALUE}>+ New category…</option>
        </select>
      </EditorField>
      {panelOpen && (
        <div className="flex flex-col gap-2 rounded-lg border border-slate-200 bg-slate-50 p-3">
          <label htmlFor="new-category-name" className="text-sm font-medium text-slate-700">
            New category name
          </label>
          <input
            id="new-category-name"
            value={name}
            placeholder="e.g. Tools"
            onChange={(event) => {
              setName(event.target.value);
              setPanelError(null);
            }}
            className={inputClass()}
          />
          <div className="flex gap-2">
            <button type="button" className={SMALL_BUTTON} disabled={adding} onClick={() => void addCategoryInline()}>
              {adding ? 'Adding…' : 'Add'}
            </button>
            <button type="button" className={SECONDARY_BUTTON} disabled={adding} onClick={closePanel}>
              Cancel
            </button>
          </div>
          {panelError && <p className="text-xs text-red-600">{panelError}</p>}
        </div>
      )}
    </div>
  );
}
