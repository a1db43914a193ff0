import { PackagePlus } from 'lucide-react';
import { useMemo, useState, type FormEvent } from 'react';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionDrawerHeader } from '../../../core/section/SectionDrawerHeader';
import type { AiClient } from '../../../core/session/AiClient';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { useLeavePrompt } from '../../../core/ui/useLeavePrompt';
import type { ProductImageEntry } from '../api/ProductsService';
import type { CatalogLookup } from '../catalog/CatalogLookup';
import { demoCatalogLookup } from '../catalog/demoCatalogLookup';
import type { Product } from '../model/Product';
import { applyCatalogMatch } from './applyCatalogMatch';
import { imagesChanged } from './imagesChanged';
import { ProductBasicFields } from './ProductBasicFields';
import { EMPTY_PRODUCT_FORM, type ProductFormField, type ProductFormValues } from './ProductFormValues';
import { productImageList } from './productImageList';
import { ProductImagesColumn } from './ProductImagesColumn';
import type { ProductInput } from './ProductInput';
import { productInputOf } from './productInputOf';
import { ProductDrawerFooter } from './ProductDrawerFooter';
import { ProductDrawerImageSteps } from './ProductDrawerImageSteps';
import { ProductLookupPanel } from './ProductLookupPanel';
import { ProductStockFields, type DrawerStore } from './ProductStockFields';
import { productToForm } from './productToForm';
import { useCategoryCreation } from './useCategoryCreation';
import { useDrawerImages } from './useDrawerImages';
import { useProductLookup } from './useProductLookup';
import { validateProductForm } from './validateProductForm';
import { failureMessage } from '../../../core/errors/failureMessage';
import '../../../styles/productDrawer.css';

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
  const lookup = useProductLookup(lookupService);
  const [locationId, setLocationId] = useState(currentStoreId);
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState('');
  const images = useDrawerImages(initialImages);
  const form = useForm((checked: ProductFormValues) => validateProductForm(checked, existingSkus), values);

  const changedImages = imagesChanged(images.images, images.pending.length, initialImages);
  const dirty = changedImages || (Object.keys(opened) as ProductFormField[]).some((field) => opened[field] !== values[field]);
  const requestClose = useDiscardGuard(dirty && !saving, onClose);
  useLeavePrompt(saving);

  const set = (field: ProductFormField, value: string | boolean) => {
    setValues((current) => ({ ...current, [field]: value }));
    setTouched((current) => new Set(current).add(field));
    if (field === 'barcode') lookup.forget();
  };
  const categoryCreation = useCategoryCreation(onCreateCategory, (name) => set('category', name));

  const find = () =>
    lookup.find(values.barcode, (match) => {
      const filled = applyCatalogMatch(values, touched, match, categories, images.images);
      setValues(filled.values);
      images.setImages(filled.images);
    });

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

  return (
    <SectionDrawer
      open
      onClose={() => void requestClose()}
      backdropAround
      className="product-drawer"
      openClassName=""
      backdropClassName="product-drawer-overlay"
      labelledBy="add-product-title"
      initialFocus=".product-drawer-close"
    >
      <SectionDrawerHeader className="product-drawer-header" closeClassName="product-drawer-close" closeLabel={t('drawer.close')} onClose={() => void requestClose()}>
        <PackagePlus size={22} aria-hidden="true" />
        <div>
          <h2 id="add-product-title">{editing ? t('drawer.editTitle') : t('drawer.addTitle')}</h2>
          <p>{editing ? t('drawer.editSubtitle') : t('drawer.addSubtitle')}</p>
        </div>
      </SectionDrawerHeader>
      <form noValidate onSubmit={(event) => void submit(event)}>
        <div className="product-drawer-body">
          <ProductLookupPanel
            editing={editing}
            barcode={values.barcode}
            onBarcode={(barcode) => set('barcode', barcode)}
            status={lookup.status}
            source={lookup.source}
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
              categoryCreation={categoryCreation}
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
        <ProductDrawerFooter form={form} saveError={saveError} saving={saving} editing={editing} onCancel={() => void requestClose()} />
      </form>
      <ProductDrawerImageSteps images={images} ai={ai} product={product} />
    </SectionDrawer>
  );
}
