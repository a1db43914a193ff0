import type { CollectionInput, CollectionPatch, CollectionPreview, CollectionRules, CollectionSort, SiteCollection } from '../model/collection';
import type { CommerceServiceMode } from './SiteService';

/** A site's collections. Every operation fails only with a `SiteServiceError`. */
export interface SiteCollectionService {
  mode: CommerceServiceMode;
  list(siteId: string): Promise<SiteCollection[]>;
  create(siteId: string, input: CollectionInput): Promise<SiteCollection>;
  update(siteId: string, collectionId: string, patch: CollectionPatch): Promise<SiteCollection>;
  remove(siteId: string, collectionId: string): Promise<void>;
  preview(siteId: string, rules: CollectionRules, sort?: CollectionSort, sampleSize?: number): Promise<CollectionPreview>;
}
