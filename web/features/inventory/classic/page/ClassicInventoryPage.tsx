import { Loader2, Plus, Tag } from 'lucide-react';
import { useState } from 'react';
import { deleteProduct } from '../api/classicProductsApi';
import type { ClassicProduct } from '../api/ClassicProduct';
import { ClassicProductEditor } from '../editor/ClassicProductEditor';
import { useClassicEditor } from '../editor/useClassicEditor';
import { SerialLabelPreview } from '../labels/SerialLabelPreview';
import { SerialPrintSheet } from '../labels/SerialPrintSheet';
import { useSerialLabels } from '../labels/useSerialLabels';
import { ERROR_BOX, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ClassicFilterCard } from './ClassicFilterCard';
import { ClassicPager } from './ClassicPager';
import { ClassicProductCard } from './ClassicProductCard';
import type { UseClassicStockMove } from './ClassicStockMove';
import { ClassicSummaryCards } from './ClassicSummaryCards';
import { DeleteProductConfirm } from './DeleteProductConfirm';
import { errorText } from '../../../../core/classic/errorText';
import { useRowsInView } from '../../../../core/section/useRowsInView';
import { ManageCategoriesDialog } from './ManageCategoriesDialog';
import { summaryFigures } from './summaryFigures';
import { uniqueCategories } from './uniqueCategories';
import { useClassicCategories } from './useClassicCategories';
import { useClassicProducts } from './useClassicProducts';
import { useInventorySummary } from './useInventorySummary';
import { useManageCategories } from './useManageCategories';

/** The older inventory screen: a cursor-paged product list with search, category filter, stock summary and dialogs. */
export function ClassicInventoryPage({ useStockMove }: { useStockMove: UseClassicStockMove }) {
  const [search, setSearch] = useState('');
  const [category, setCategory] = useState('all');
  const list = useClassicProducts(search, category);
  // A page of product cards, drawn as they come into view.
  const cards = useRowsInView(list.products);
  const { summary, fetchInventorySummary } = useInventorySummary(category);
  const categories = useClassicCategories();
  const manage = useManageCategories(categories.loadCategories);
  const labels = useSerialLabels(list.setPageError);
  const move = useStockMove(() => {
    void list.fetchProducts();
    void fetchInventorySummary();
  });
  const [deleteTarget, setDeleteTarget] = useState<ClassicProduct | null>(null);
  const [busy, setBusy] = useState(false);
  const editor = useClassicEditor(list);
  const shownCategories = uniqueCategories(categories.categories);

  const confirmDelete = async () => {
    if (!deleteTarget) return;
    setBusy(true);
    try {
      await deleteProduct(deleteTarget.product_id);
      setDeleteTarget(null);
      void list.fetchProducts();
    } catch (failure) {
      list.setPageError(errorText(failure, 'Failed to delete product'));
    }
    setBusy(false);
  };

  const pager = (
    <ClassicPager
      pageIndex={list.pageIndex}
      search={search}
      loading={list.loading}
      hasNext={list.hasNext}
      onPrevious={list.previous}
      onNext={list.next}
    />
  );

  const labelDialogs = (
    <>
      <SerialLabelPreview labels={labels} />
      {labels.labelProduct && <SerialPrintSheet product={labels.labelProduct} printerChoice={labels.printerChoice} />}
    </>
  );

  if (editor.viewMode !== 'list') {
    const edited = editor.editingProduct;
    return (
      <div className="flex flex-col gap-6">
        <ClassicProductEditor
          editor={editor}
          categories={shownCategories}
          categoriesLoading={categories.loading}
          categoriesError={categories.error}
          onCategoryCreated={categories.addCategory}
          pageError={list.pageError}
          onPrintSerials={() => edited && labels.openLabelPreview(edited)}
        />
        {labelDialogs}
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-6">
      <header className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-bold text-primary-darkest">Inventory Management</h1>
          <p className="text-sm text-slate-600">Manage your product inventory and stock levels</p>
        </div>
        <div className="flex gap-3">
          <button type="button" className={SECONDARY_BUTTON} onClick={manage.openDialog}>
            <Tag size={16} aria-hidden="true" />
            Manage Categories
          </button>
          <button type="button" className={PRIMARY_BUTTON} onClick={editor.openCreate}>
            <Plus size={16} aria-hidden="true" />
            Add New Product
          </button>
        </div>
      </header>
      <ClassicFilterCard
        search={search}
        onSearch={setSearch}
        category={category}
        onCategory={setCategory}
        categories={shownCategories}
        categoriesLoading={categories.loading}
        categoriesError={categories.error}
      />
      {pager}
      {list.pageError && (
        <div role="alert" className={ERROR_BOX}>
          {list.pageError}
        </div>
      )}
      {list.loading ? (
        <p className="flex items-center justify-center gap-2 py-12 text-slate-500">
          <Loader2 size={18} className="animate-spin" aria-hidden="true" />
          Loading products...
        </p>
      ) : list.products.length === 0 ? (
        <p className="py-12 text-center text-slate-500">No products found</p>
      ) : (
        <div className="flex flex-col gap-3">
          {cards.rows.map((product) => (
            <ClassicProductCard
              key={product.product_id}
              product={product}
              onEdit={() => editor.openEdit(product)}
              onTransit={() => move.open(product)}
              onPrintSerials={() => labels.openLabelPreview(product)}
              onDelete={() => setDeleteTarget(product)}
            />
          ))}
          {cards.end && <div ref={cards.end} aria-hidden="true" />}
        </div>
      )}
      {pager}
      <ClassicSummaryCards figures={summaryFigures(summary, list.products)} />

      {deleteTarget && (
        <DeleteProductConfirm product={deleteTarget} busy={busy} onCancel={() => setDeleteTarget(null)} onConfirm={() => void confirmDelete()} />
      )}
      {manage.open && (
        <ManageCategoriesDialog
          state={manage}
          categories={shownCategories}
          loading={categories.loading}
          loadError={categories.error}
          onImageChanged={categories.replaceCategory}
        />
      )}
      {move.dialogs}
      {labelDialogs}
    </div>
  );
}
