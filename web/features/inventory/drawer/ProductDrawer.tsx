import { PackagePlus, X } from 'lucide-react';
import { useMemo, useRef, useState, type FormEvent } from 'react';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { AiClient } from '../../../core/session/AiClient';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { useFocusTrap } from '../../../core/ui/useFocusTrap';
import { useLeavePrompt } from '../../../core/ui/useLeavePrompt';
import type { ProductImageEntry } from '../api/ProductsService';
import type { CatalogLookup } from '../catalog/CatalogLookup';
import { demoCatalogLookup } from '../catalog/demoCatalogLookup';
import { ProductLookupError } from '../catalog/ProductLookupError';
import { ProductImageViewer } from '../media/ProductImageViewer';
import type { Product } from '../model/Product';
import { applyCatalogMatch } from './applyCatalogMatch';
import { ImagePreviewStep } from './ImagePreviewStep';
import { imagesChanged } from './imagesChanged';
import { ProductBasicFields } from './ProductBasicFields';
import { EMPTY_PRODUCT_FORM, type ProductFormField, type ProductFormValues } from './ProductFormValues';
import { productImageList } from './productImageList';
import { ProductImagesColumn } from './ProductImagesColumn';
import type { ProductInput } from './ProductInput';
import { productInputOf } from './productInputOf';
import { ProductLookupPanel, type LookupStatus } from './ProductLookupPanel';
import { ProductStockFields, type DrawerStore } from './ProductStockFields';
import { productToForm } from './productToForm';
import { useDrawerImages } from './useDrawerImages';
import { validateProductForm } from './validateProductForm';
import { failureMessage } from '../../../core/errors/failureMessage';

export interface ProductDrawerProps {
  open: boolean;
  onClose: () => void;
  onSave: (input: ProductInput, images?: ProductImageEntry[]) => Promise<void>;
  existingSkus: readonly string[];
  product?: Product;
  productNameSuggestions?: readonly string[];
  brandSuggestions?: readonly string[];
  categories?: readonly string[];
  knownLocations?: readonly string[];
  stores?: readonly DrawerStore[];
  currentStoreId?: string;
  supplierSuggestions?: readonly string[];
  lookupService?: CatalogLookup;
  onCreateCategory?: (name: string) => Promise<string>;
  /** The session's AI client, for enhancing a chosen photo. */
  ai?: AiClient;
}


/** The form in which a product is created or edited; it holds no service of its own. */
export function ProductDrawer(props: ProductDrawerProps) {
  if (!props.open) return null;
  // A new product (or none) starts from fresh state.
  return <ProductDrawerPanel key={props.product ? props.product.id ?? props.product.sku : ''} {...props} />;
}

function ProductDrawerPanel({
  onClose,
  onSave,
  existingSkus,
  product,
  productNameSuggestions,
  brandSuggestions,
  categories = [],
  knownLocations,
  stores = [],
  currentStoreId = '',
  supplierSuggestions,
  lookupService = demoCatalogLookup,
  onCreateCategory,
  ai,
}: ProductDrawerProps) {
  const { t } = useT('inventory');
  const editing = product !== undefined;
  const opened = useMemo(() => productToForm(product), [product]);
  // Taken once: a reload of the list while the drawer is open must not move the edit onto the newer version.
  const [startedFrom] = useState(product?.rowVersion);
  const initialImages = useMemo(() => productImageList(product), [product]);
  const [values, setValues] = useState<ProductFormValues>(opened);
  const [touched, setTouched] = useState<ReadonlySet<ProductFormField>>(new Set());
  const [lookupStatus, setLookupStatus] = useState<LookupStatus>('idle');
  const [lookupSource, setLookupSource] = useState('');
  const [locationId, setLocationId] = useState(currentStoreId);
  const [newCategory, setNewCategory] = useState('');
  const [categoryError, setCategoryError] = useState('');
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState('');
  const images = useDrawerImages(initialImages);
  const form = useForm((checked: ProductFormValues) => validateProductForm(checked, existingSkus), values);

  const changedImages = imagesChanged(images.images, images.pending.length, initialImages);
  const dirty = changedImages || (Object.keys(opened) as ProductFormField[]).some((field) => opened[field] !== values[field]);
  const requestClose = useDiscardGuard(dirty && !saving, onClose);
  useLeavePrompt(saving);
  const panelRef = useRef<HTMLElement>(null);
  useFocusTrap(panelRef, true, () => void requestClose(), { initialFocus: '.product-drawer-close' });

  const set = (field: ProductFormField, value: string | boolean) => {
    setValues((current) => ({ ...current, [field]: value }));
    setTouched((current) => new Set(current).add(field));
    if (field === 'barcode') setLookupStatus('idle');
  };

  const find = async () => {
    if (!values.barcode.trim()) {
      setLookupStatus('empty');
      return;
    }
    setLookupStatus('loading');
    setLookupSource('');
    try {
      const match = await lookupService.findByCode(values.barcode);
      if (!match) {
        setLookupStatus('missing');
        return;
      }
      const filled = applyCatalogMatch(values, touched, match, categories, images.images);
      setValues(filled.values);
      images.setImages(filled.images);
      setLookupSource(match.source);
      setLookupStatus('found');
    } catch (failure) {
      setLookupStatus(failure instanceof ProductLookupError && failure.code === 'INVALID' ? 'invalid' : 'error');
    }
  };

  const addCategory = async () => {
    if (!onCreateCategory) return;
    try {
      const name = await onCreateCategory(newCategory);
      set('category', name);
      setNewCategory('');
    } catch (failure) {
      setCategoryError(failureMessage(failure) || t('drawer.fields.categoryFailed'));
    }
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving || !form.check()) return;
    setSaving(true);
    setSaveError('');
    const input = productInputOf(values, { adding: !editing, locationId, images: images.images, now: new Date(), rowVersion: startedFrom });
    try {
      await onSave(input, changedImages ? images.images : undefined);
    } catch (failure) {
      setSaveError(failureMessage(failure) || t('drawer.errors.save'));
      setSaving(false);
      return;
    }
    setSaving(false);
    setValues({ ...EMPTY_PRODUCT_FORM });
    form.reset();
    images.clear();
    onClose();
  };

  const head = images.pending[0];
  return (
    <div
      className="product-drawer-overlay"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) void requestClose();
      }}
    >
      <aside ref={panelRef} className="product-drawer" role="dialog" aria-modal="true" aria-labelledby="add-product-title">
        <header className="product-drawer-header">
          <PackagePlus size={22} aria-hidden="true" />
          <div>
            <h2 id="add-product-title">{editing ? t('drawer.editTitle') : t('drawer.addTitle')}</h2>
            <p>{editing ? t('drawer.editSubtitle') : t('drawer.addSubtitle')}</p>
          </div>
          <button type="button" className="product-drawer-close" aria-label={t('drawer.close')} onClick={() => void requestClose()}>
            <X size={18} aria-hidden="true" />
          </button>
        </header>
        <form noValidate onSubmit={(event) => void submit(event)}>
          <div className="product-drawer-body">
            <ProductLookupPanel
              editing={editing}
              barcode={values.barcode}
              onBarcode={(barcode) => set('barcode', barcode)}
              status={lookupStatus}
              source={lookupSource}
              onFind={() => void find()}
            />
            <section className="product-basic">
              <ProductImagesColumn
                images={images.images}
                error={images.imageError}
                onFiles={images.choose}
                onOpen={images.setViewerIndex}
                onMakePrimary={images.makePrimary}
                onRemove={images.remove}
              />
              <ProductBasicFields
                values={values}
                set={set}
                form={form}
                productNameSuggestions={productNameSuggestions}
                brandSuggestions={brandSuggestions}
                supplierSuggestions={supplierSuggestions}
                categories={categories}
                categoryCreation={
                  onCreateCategory && {
                    text: newCategory,
                    error: categoryError,
                    onText: (text) => {
                      setNewCategory(text);
                      setCategoryError('');
                    },
                    onAdd: () => void addCategory(),
                  }
                }
              />
            </section>
            <section className="product-pricing">
              <h3>{t('drawer.fields.inventoryPricing')}</h3>
              <ProductStockFields
                values={values}
                set={set}
                form={form}
                editing={editing}
                stores={stores}
                currentStoreId={currentStoreId}
                locationId={locationId}
                onLocationId={setLocationId}
                knownLocations={knownLocations}
              />
            </section>
          </div>
          <footer className="product-drawer-footer">
            <FormErrorSummary form={form} />
            {saveError && (
              <p className="product-save-error" role="alert">
                {saveError}
              </p>
            )}
            <button type="button" className="button button--secondary" disabled={saving} onClick={() => void requestClose()}>
              {t('drawer.cancel')}
            </button>
            <button type="submit" className="button button--primary" disabled={saving}>
              {saving ? t('drawer.saving') : editing ? t('drawer.saveChanges') : t('drawer.create')}
            </button>
          </footer>
        </form>
        {images.viewerIndex !== null && images.images.length > 0 && (
          <ProductImageViewer
            images={images.images.map((image) => image.url)}
            index={images.viewerIndex}
            onIndex={images.setViewerIndex}
            onClose={() => images.setViewerIndex(null)}
          />
        )}
        {head && (
          <ImagePreviewStep
            key={head.url}
            image={head}
            remaining={images.pending.length - 1}
            ai={ai}
            product={product}
            onConfirm={images.confirm}
            onDiscard={images.discardPending}
          />
        )}
      </aside>
    </div>
  );
}
