import type { FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { ClassicCategory } from '../api/ClassicCategory';
import { ProductGallery } from '../images/ProductGallery';
import { ProductImagesEditor } from '../images/ProductImagesEditor';
import { ERROR_BOX, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { CatalogImagesCard } from './CatalogImagesCard';
import { CategoryChoice } from './CategoryChoice';
import { ClassicPricingCard } from './ClassicPricingCard';
import { ClassicStockCard } from './ClassicStockCard';
import { ColorCombobox } from './ColorCombobox';
import { EditorCard, EditorField, inputClass } from './EditorField';
import { ModelSerialField } from './ModelSerialField';
import { StoreSerialsCard } from './StoreSerialsCard';
import type { ClassicEditorState } from './useClassicEditor';

interface ClassicProductEditorProps {
  editor: ClassicEditorState;
  categories: ClassicCategory[];
  categoriesLoading: boolean;
  categoriesError: string | null;
  onCategoryCreated: (category: ClassicCategory) => void;
  pageError: string | null;
  onPrintSerials: () => void;
}

const TEXTAREA = (rows: number) => ({ rows, className: inputClass() });

/** The older page's add and edit form; its texts are English except the colour field and the pictures. */
export function ClassicProductEditor(props: ClassicProductEditorProps) {
  const { editor, categories, categoriesLoading, categoriesError, pageError } = props;
  const { t } = useTranslation();
  const { form, fieldErrors, change, clearFieldError, busy } = editor;
  const product = editor.editingProduct;
  const submit = (event: FormEvent) => {
    event.preventDefault();
    void editor.submit();
  };
  const savingBlocked = busy || categoriesLoading || categoriesError !== null;

  return (
    <form noValidate onSubmit={submit} className="flex flex-col gap-6">
      <h1 className="text-2xl font-bold text-primary-darkest">{product ? 'Edit Product' : 'Add New Product'}</h1>
      <EditorCard>
        <div className="grid gap-4 md:grid-cols-2">
          <EditorField
            id="product-sku"
            label="SKU"
            notes={<p className="text-xs text-slate-500">Auto-generated, cannot be changed</p>}
          >
            <input id="product-sku" disabled value={product?.sku ?? ''} placeholder="Auto-generated on save" className={inputClass()} />
          </EditorField>
          <div className="flex flex-col gap-4">
            <ModelSerialField editor={editor} />
          </div>
        </div>
      </EditorCard>

      <EditorCard title="Product Information">
        <EditorField id="product-name" label="Name" required error={fieldErrors.name}>
          <input id="product-name" value={form.name} onChange={(event) => change({ name: event.target.value })} className={inputClass(fieldErrors.name)} />
        </EditorField>
        <EditorField id="product-description" label="Description">
          <textarea id="product-description" {...TEXTAREA(3)} value={form.description} onChange={(event) => change({ description: event.target.value })} />
        </EditorField>
        <div className="grid gap-4 md:grid-cols-2">
          <CategoryChoice
            key={editor.categoryPanelKey}
            category={form.category}
            onCategory={(category) => change({ category })}
            categories={categories}
            loading={categoriesLoading}
            loadError={categoriesError}
            error={fieldErrors.category}
            onCreated={(category) => {
              props.onCategoryCreated(category);
              clearFieldError('category');
            }}
          />
          <EditorField id="product-supplier" label="Supplier / Vendor">
            <input
              id="product-supplier"
              value={form.supplier}
              placeholder="Preferred vendor"
              onChange={(event) => change({ supplier: event.target.value })}
              className={inputClass()}
            />
          </EditorField>
        </div>
      </EditorCard>

      <ClassicPricingCard editor={editor} />
      <ClassicStockCard editor={editor} />

      <EditorCard title="Descriptions">
        <EditorField id="product-sales-description" label="Sales Description">
          <textarea
            id="product-sales-description"
            {...TEXTAREA(2)}
            placeholder="Shows on invoices and receipts"
            value={form.salesDescription}
            onChange={(event) => change({ salesDescription: event.target.value })}
          />
        </EditorField>
        <EditorField id="product-purchase-description" label="Purchase Description">
          <textarea
            id="product-purchase-description"
            {...TEXTAREA(2)}
            placeholder="Shows on purchase orders"
            value={form.purchaseDescription}
            onChange={(event) => change({ purchaseDescription: event.target.value })}
          />
        </EditorField>
        <ColorCombobox
          value={form.colorValue}
          text={form.colorText}
          error={fieldErrors.color}
          onChange={(colorValue, colorText) => {
            change({ colorValue, colorText });
            clearFieldError('color');
          }}
        />
      </EditorCard>

      {product && product.store_serial_numbers.length > 0 && <StoreSerialsCard product={product} onPrint={props.onPrintSerials} />}
      {!product && editor.catalogImages.length > 0 && <CatalogImagesCard urls={editor.catalogImages} />}
      {product ? (
        <ProductGallery
          productId={product.product_id}
          initialImages={(product.image_urls ?? []).map((url, index) => ({ url, key: product.image_keys?.[index] }))}
          alt={t('product.image.alt', { name: product.name })}
        />
      ) : (
        <ProductImagesEditor
          images={editor.pendingImages}
          onAdd={editor.addPendingImages}
          onRemove={editor.removePendingImage}
          disabled={busy}
          alt={form.name || t('product.image.upload')}
        />
      )}

      {pageError && (
        <div role="alert" className={ERROR_BOX}>
          {pageError}
        </div>
      )}
      <div className="flex justify-end gap-3">
        <button type="button" className={SECONDARY_BUTTON} disabled={busy} onClick={editor.cancel}>
          Cancel
        </button>
        <button type="submit" className={PRIMARY_BUTTON} disabled={savingBlocked}>
          {busy ? 'Saving...' : product ? 'Save Changes' : 'Add Product'}
        </button>
      </div>
    </form>
  );
}
