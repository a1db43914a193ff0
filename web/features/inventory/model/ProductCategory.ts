export interface ProductCategory {
  id: string;
  name: string;
  productCount: number;
}
