import type { ClassicCategory } from '../api/ClassicCategory';
import { ERROR_BOX, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ClassicModal } from '../../../../core/classic/ClassicModal';
import { ManageCategoryRow } from './ManageCategoryRow';
import type { ManageCategoriesState } from './useManageCategories';

interface ManageCategoriesDialogProps {
  state: ManageCategoriesState;
  categories: ClassicCategory[];
  loading: boolean;
  loadError: string | null;
  onImageChanged: (category: ClassicCategory) => void;
}

function CategoryList({ state, categories, loading, loadError, onImageChanged }: ManageCategoriesDialogProps) {
  if (loading) return <p className="text-sm text-slate-500">Loading categories…</p>;
  if (loadError) return <p className="text-sm text-red-600">Categories could not be loaded.</p>;
  if (categories.length === 0) return <p className="text-sm text-slate-500">No categories found.</p>;
  return (
    <ul className="flex flex-col gap-3">
      {categories.map((category) => (
        <ManageCategoryRow key={category.category_id} category={category} state={state} onImageChanged={onImageChanged} />
      ))}
    </ul>
  );
}

export function ManageCategoriesDialog(props: ManageCategoriesDialogProps) {
  const { state } = props;
  const closing = state.rowBusy;
  return (
    <ClassicModal
      title="Manage Categories"
      footer={
        <button type="button" className={PRIMARY_BUTTON} disabled={closing} onClick={state.closeDialog}>
          Done
        </button>
      }
    >
      <div className="flex items-start justify-between gap-4">
        <div>
          <h2 className="text-lg font-semibold text-slate-900">Manage Categories</h2>
          <p className="text-sm text-slate-600">Rename or delete product categories. Deleting a category reassigns its products to Miscellaneous.</p>
        </div>
        <button type="button" className={SECONDARY_BUTTON} disabled={closing} onClick={state.closeDialog}>
          Close
        </button>
      </div>
      {state.error && <div className={ERROR_BOX}>{state.error}</div>}
      <div className="flex gap-2">
        <input
          aria-label="Add category"
          placeholder="New category name"
          value={state.newName}
          disabled={state.creating}
          onChange={(event) => state.setNewName(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') void state.add();
          }}
          className="min-w-0 flex-1 rounded-lg border border-slate-300 px-3 py-2 text-sm"
        />
        <button type="button" className={PRIMARY_BUTTON} disabled={state.creating || !state.newName.trim()} onClick={() => void state.add()}>
          {state.creating ? 'Adding…' : 'Add'}
        </button>
      </div>
      <CategoryList {...props} />
    </ClassicModal>
  );
}
